// A request's method and body turned into checked arguments, or refused with the status
// and the reason the caller reads.
#include "server/methods/request.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace zorvat::server {
namespace {

// One refused request: name becomes the test's suffix through the generator below, so it must be
// unique and hold only letters, digits and underscores; status and message are what the thrown
// RequestRejected must carry.
struct Refusal {
  const char* name;
  std::string_view method;
  std::string_view body;
  int status;
  const char* message;
};

class RequestRefusal : public ::testing::TestWithParam<Refusal> {};

// A return from DecodeRequest reaches FAIL; an exception of another type is not caught here and
// fails the test as uncaught, and what() is compared byte for byte, Turkish letters included.
TEST_P(RequestRefusal, IsAnAnswerWithItsReason) {
  const Refusal& refusal = GetParam();
  try {
    DecodeRequest(refusal.method, refusal.body);
    FAIL() << "accepted";
  } catch (const RequestRejected& rejected) {
    EXPECT_EQ(rejected.Status(), refusal.status);
    EXPECT_STREQ(rejected.what(), refusal.message);
  }
}

// 4294967296 is 2^32, outside any 32-bit integer, and a quoted "1" gets the same message, so a
// number sent as text is not converted.
INSTANTIATE_TEST_SUITE_P(
    Requests, RequestRefusal,
    ::testing::Values(
        Refusal{"unknown_method", "SepetYok", R"({"_parameters":[]})", 404,
                "Method TServerMethods1.SepetYok not found"},
        // A view of no bytes at all (no body came) is refused like an empty one, not read.
        Refusal{"no_body_at_all", "EchoString", std::string_view(), 400, "İstek gövdesi geçerli JSON değil"},
        Refusal{"empty_body", "EchoString", "", 400, "İstek gövdesi geçerli JSON değil"},
        Refusal{"broken_json", "EchoString", R"({"_parameters":["a")", 400, "İstek gövdesi geçerli JSON değil"},
        Refusal{"no_parameters", "EchoString", R"({"parametreler":["a"]})", 400,
                "İstek gövdesinde \"_parameters\" dizisi yok"},
        Refusal{"wrong_count", "EchoString", R"({"_parameters":["a","b"]})", 400,
                "EchoString 1 parametre alır, 2 gönderildi"},
        Refusal{"integer_beyond_32_bits", "SepetVer2", R"({"_parameters":[4294967296]})", 400,
                "Parametre 0 (carino): 32 bitlik tamsayı bekleniyordu"},
        Refusal{"text_for_a_number", "SepetVer2", R"({"_parameters":["1"]})", 400,
                "Parametre 0 (carino): 32 bitlik tamsayı bekleniyordu"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return info.param.name; });

// std::get throws if the variant holds another alternative, which also fails the test; the -3
// shows that negative integers pass the 32-bit check.
TEST(Request, AcceptedCallCarriesOneArgumentPerInput) {
  const DecodedRequest request = DecodeRequest("KampanyaliVer2", R"({"_parameters":[7,-3]})");
  ASSERT_EQ(request.arguments.size(), 2u);
  EXPECT_EQ(std::get<std::int32_t>(request.arguments[0]), 7);
  EXPECT_EQ(std::get<std::int32_t>(request.arguments[1]), -3);
}

}  // namespace
}  // namespace zorvat::server
