#pragma once

#include "engine/asset/Fields.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class FeedbackPlayer;
}

namespace flipride {

// The bonus ride's portal: it opens with its open feedback and closes with
// its close feedback, each taking `openLength` seconds of real time, and
// hides itself once closed.
class BonusModeExit : public engine::Component {
 public:
  float openLength = 1.5f;
  engine::Ref<engine::FeedbackPlayer> openFeedback;
  engine::Ref<engine::FeedbackPlayer> closeFeedback;

  template <class V>
  void Fields(V& v) {
    v("openLength", openLength, engine::FieldFlags::NonNegative);
    v("openFeedback", openFeedback);
    v("closeFeedback", closeFeedback);
  }

  void RemapReferences(const engine::CloneContext& context) override;

  // An open or close is under way.
  bool IsBusy() const { return routine_.IsRunning(); }
  // Shows the portal and opens it.
  void Open();
  void Close();
  void SetPosition(engine::Vector3 position);

 private:
  engine::Routine Play(engine::FeedbackPlayer* feedback, bool hideWhenDone);
  void Run(engine::FeedbackPlayer* feedback, bool hideWhenDone);

  engine::RoutineHandle routine_;
};

}  // namespace flipride
