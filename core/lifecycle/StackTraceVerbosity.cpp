/*
 * Copies the record's five settings into the platform log through static calls, so applying
 * another record replaces them all.
 */
#include "core/lifecycle/StackTraceVerbosity.h"

namespace ZK {

void StackTraceVerbosity::Apply() const {
  using engine::Debug;
  using engine::LogType;
  Debug::SetStackTraceLogType(LogType::Log, log);
  Debug::SetStackTraceLogType(LogType::Warning, warning);
  Debug::SetStackTraceLogType(LogType::Error, error);
  Debug::SetStackTraceLogType(LogType::Assert, assert);
  Debug::SetStackTraceLogType(LogType::Exception, exception);
}

}  // namespace ZK
