// A method call as the application server receives it, checked against the method
// catalogue: the first line is the method's name, the rest is the body. A refusal is an
// answer; what is accepted carries one argument of the declared kind per input parameter.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/input_lines.h"
#include "server/methods/request.h"

namespace {

using namespace zorvat;
using namespace zorvat::server;

// The kind an argument decoded for a parameter of that kind holds.
bool Holds(const Argument& argument, ValueKind kind) {
  switch (kind) {
    case ValueKind::Text:
      return std::holds_alternative<std::string>(argument);
    case ValueKind::Integer:
      return std::holds_alternative<std::int32_t>(argument);
    case ValueKind::Double:
      return std::holds_alternative<double>(argument);
    case ValueKind::Boolean:
      return std::holds_alternative<bool>(argument);
    case ValueKind::Record:
      return std::holds_alternative<std::optional<TSonucBilgisi>>(argument);
    default:
      return false;
  }
}

void CheckArguments(const DecodedRequest& request) {
  std::size_t index = 0;
  for (const ParamDecl& parameter : request.method->params) {
    if (parameter.output) continue;
    if (index >= request.arguments.size() || !Holds(request.arguments[index], parameter.kind)) __builtin_trap();
    ++index;
  }
  if (index != request.arguments.size()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view body(reinterpret_cast<const char*>(data), size);
  const std::string_view method = fuzz::TakeLine(body);
  try {
    CheckArguments(DecodeRequest(method, body));
  } catch (const RequestRejected& rejected) {
    if (rejected.Status() != 400 && rejected.Status() != 404) __builtin_trap();
  }
  return 0;
}
