#pragma once

#include "engine/platform/Log.h"

namespace ZK {

// How much of the call stack the platform log attaches to lines of each
// level; one record per platform in the core asset.
struct StackTraceVerbosity {
  engine::StackTraceLogType log = engine::StackTraceLogType::ScriptOnly;
  engine::StackTraceLogType warning = engine::StackTraceLogType::ScriptOnly;
  engine::StackTraceLogType error = engine::StackTraceLogType::ScriptOnly;
  engine::StackTraceLogType assert = engine::StackTraceLogType::ScriptOnly;
  engine::StackTraceLogType exception = engine::StackTraceLogType::ScriptOnly;

  // Sets the platform log's detail for Log, Warning, Error, Assert and
  // Exception, in that order.
  void Apply() const;

  template <class V>
  void Fields(V& v) {
    v("log", log);
    v("warning", warning);
    v("error", error);
    v("assert", assert);
    v("exception", exception);
  }
};

}  // namespace ZK
