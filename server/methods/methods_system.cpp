// The methods that prove a compatible server answers.
#include <algorithm>
#include <string>

#include "base/unicode.h"
#include "server/methods/methods.h"

namespace zorvat::server {

void RegisterSystemMethods(MethodRegistry& registry) {
  registry.Add("EchoString", [](MethodContext& call) { call.ReturnText(call.Text("Value")); });
  registry.Add("ReverseString", [](MethodContext& call) {
    // Letter by letter: reversing the bytes would tear the Turkish letters' UTF-8 apart.
    std::u32string text = Utf32(call.Text("Value"));
    std::reverse(text.begin(), text.end());
    call.ReturnText(Utf8(text));
  });
}

}  // namespace zorvat::server
