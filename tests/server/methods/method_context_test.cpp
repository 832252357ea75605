// A handler reads its arguments by the names the method catalogue gives them.
#include "server/methods/method_context.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "protocol/method_catalogue.h"
#include "server/store/database.h"
#include "tests/server/server_fixture.h"

namespace zorvat::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class MethodContextTest : public testing::Test {
 protected:
  // The context of the method with one distinct argument per input parameter, in order.
  server::MethodContext Context(std::string_view method, std::vector<server::Argument> arguments) {
    return server::MethodContext(*FindRemoteMethod(method), std::move(arguments), db_);
  }

  server::Database db_{":memory:", /*create=*/true};
};

// SepetGuncelle2 has fourteen inputs of four kinds; each name must reach its own value,
// not its neighbour's.
TEST_F(MethodContextTest, EveryParameterIsFoundByItsCatalogueName) {
  server::MethodContext call =
      Context("SepetGuncelle2", {std::optional(Session(3, 1, 0)), 1, 2, std::string("BARKOD"), std::string("ADI"), 5.0,
                                 6.0, 7.0, 8.0, 9, 10, 11.0, 12.0, 13.0});
  EXPECT_EQ(call.Record("bilgim").Sirano(), 3);
  EXPECT_EQ(call.Integer("carino"), 1);
  EXPECT_EQ(call.Integer("stokno"), 2);
  EXPECT_EQ(call.Text("barkod"), "BARKOD");
  EXPECT_EQ(call.Text("stokadi"), "ADI");
  EXPECT_EQ(call.Double("miktar"), 5.0);
  EXPECT_EQ(call.Double("kdv"), 6.0);
  EXPECT_EQ(call.Double("fiyat"), 7.0);
  EXPECT_EQ(call.Double("ind1"), 8.0);
  EXPECT_EQ(call.Integer("verenid"), 9);
  EXPECT_EQ(call.Integer("_sepetsirano"), 10);
  EXPECT_EQ(call.Double("ind2"), 11.0);
  EXPECT_EQ(call.Double("ind3"), 12.0);
  EXPECT_EQ(call.Double("ind4"), 13.0);
}

// A name the method lacks is a fault of the handler, and the message says where. Output
// parameters are not arguments, and names are matched exactly, letter case included.
TEST_F(MethodContextTest, ANameTheMethodDoesNotTakeIsAProgrammingFault) {
  struct Case {
    const char* method;
    const char* name;
  };
  const Case cases[] = {
      {"SepetEkle2", "_sepetsirano"},  // SepetGuncelle2's eleventh, not SepetEkle2's
      {"SepetEkle2", "Carino"},
      {"ResimVer5", "boy"},  // the length output of the stream
      {"TeslimVer", "carino"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.method) + "." + c.name);
    const MethodDecl& method = *FindRemoteMethod(c.method);
    std::vector<server::Argument> arguments;
    for (const ParamDecl& p : method.params) {
      if (p.output) continue;
      if (p.kind == ValueKind::Record) {
        arguments.emplace_back(std::optional(Session(3, 1, 0)));
      } else if (p.kind == ValueKind::Text) {
        arguments.emplace_back(std::string());
      } else if (p.kind == ValueKind::Double) {
        arguments.emplace_back(0.0);
      } else {
        arguments.emplace_back(0);
      }
    }
    server::MethodContext call(method, std::move(arguments), db_);
    try {
      call.Integer(c.name);
      ADD_FAILURE() << "no error";
    } catch (const std::logic_error& error) {
      EXPECT_THAT(error.what(), AllOf(HasSubstr(c.method), HasSubstr(c.name)));
    }
  }
}

TEST_F(MethodContextTest, AParameterReadAsAnotherKindIsAProgrammingFault) {
  server::MethodContext call = Context("KargolarVer", {7});
  EXPECT_EQ(call.Integer("gn"), 7);
  EXPECT_THROW(call.Text("gn"), std::logic_error);
  EXPECT_THROW(call.Double("gn"), std::logic_error);
}

// A session record sent as null fails with a message for the user.
TEST_F(MethodContextTest, ANullSessionRecordFailsWithAMessageForTheUser) {
  server::MethodContext call = Context("SepetHepsiniSil", {std::optional<TSonucBilgisi>()});
  try {
    call.Record("bilgi");
    ADD_FAILURE() << "no error";
  } catch (const server::MethodError& error) {
    EXPECT_STREQ(error.what(), "Oturum bilgisi gönderilmedi");
  }
}

// A query's rows go out in the table object's form: each cell as its column's type is
// written, null cells as null, and a column's size only when it has one.
TEST_F(MethodContextTest, AQueryIsAnsweredAsATableObject) {
  server::Statement& rows =
      db_.Prepare("SELECT 1, 2.5, 1, 'ÖN \"x\"', x'00ff', NULL, 0.5 UNION ALL SELECT 0, -1, 0, '', x'', 7, 0");
  const TableColumn columns[] = {{"A", FieldType::SmallInt},   {"F", FieldType::Float}, {"B", FieldType::Boolean},
                                 {"S", FieldType::String, 20}, {"R", FieldType::Blob},  {"N", FieldType::Integer},
                                 {"T", FieldType::Time}};
  server::MethodContext call = Context("TeslimVer", {});
  call.ReturnTable(rows, columns);
  EXPECT_EQ(call.Answer(),
            R"({"result":[{"columns":[{"name":"A","type":"int16"},{"name":"F","type":"float"},)"
            R"({"name":"B","type":"boolean"},{"name":"S","type":"string","size":20},{"name":"R","type":"blob"},)"
            R"({"name":"N","type":"int32"},{"name":"T","type":"time"}],)"
            R"("rows":[[1,2.5,true,"ÖN \"x\"","AP8=",null,0.5],[0,-1,false,"","",7,0]]}]})");
}

TEST_F(MethodContextTest, AQueryWithOtherColumnsThanDeclaredIsAProgrammingFault) {
  server::Statement& rows = db_.Prepare("SELECT 1, 2");
  const TableColumn columns[] = {{"A", FieldType::Integer}};
  server::MethodContext call = Context("TeslimVer", {});
  EXPECT_THROW(call.ReturnTable(rows, columns), std::logic_error);
}

}  // namespace
}  // namespace zorvat::test
