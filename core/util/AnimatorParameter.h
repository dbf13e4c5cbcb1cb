#pragma once

#include <cstdint>
#include <string>

#include "engine/render/Animator.h"

namespace ZK {

// A named parameter of an animator with its hash, computed once.
struct AnimatorParameter {
  std::string parameter;
  // 0: not computed yet.
  std::int32_t parameterHash = 0;

  AnimatorParameter() = default;
  explicit AnimatorParameter(std::string parameterName) : parameter(std::move(parameterName)) { SetHash(); }

  const std::string& Parameter() const { return parameter; }
  void SetParameter(std::string value) {
    parameter = std::move(value);
    SetHash();
  }
  std::int32_t ParameterHash() const { return parameterHash; }
  void SetHash() { parameterHash = engine::Animator::StringToHash(parameter); }
  // Sets name and hash only while no hash has been computed.
  void Setup(std::string parameterName) {
    if (parameterHash != 0) return;
    parameter = std::move(parameterName);
    SetHash();
  }

  template <class V>
  void Fields(V& v) {
    v("parameter", parameter);
    v("parameterHash", parameterHash);
  }
};

// The animator's operations addressed through a parameter's cached hash.
struct AnimatorExtension {
  static void SetFloat(engine::Animator& animator, const AnimatorParameter& p, float value) {
    animator.SetFloat(p.ParameterHash(), value);
  }
  static void SetInteger(engine::Animator& animator, const AnimatorParameter& p, std::int32_t value) {
    animator.SetInteger(p.ParameterHash(), value);
  }
  static void SetBool(engine::Animator& animator, const AnimatorParameter& p, bool value) {
    animator.SetBool(p.ParameterHash(), value);
  }
  static void SetTrigger(engine::Animator& animator, const AnimatorParameter& p) {
    animator.SetTrigger(p.ParameterHash());
  }
  static void ResetTrigger(engine::Animator& animator, const AnimatorParameter& p) {
    animator.ResetTrigger(p.ParameterHash());
  }
};

}  // namespace ZK
