// An answer of the application server to any of its methods, under any status, read into
// the command's outputs, and every table and packet among them loaded and read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "net/command.h"
#include "net/connection.h"
#include "protocol/errors.h"

namespace {

using namespace zorvat;

constexpr int kStatuses[] = {200, 400, 401, 404, 413, 500, 502};

void ReadOutputs(DSCommand& command) {
  for (DSParameter& parameter : command.Parameters()) {
    const ParamDecl& declaration = parameter.Declaration();
    if (!declaration.output) continue;
    if (declaration.kind == ValueKind::Table) {
      TableReader& reader = *parameter.GetDBXReader();
      for (std::size_t column = 0; column < reader.ColumnCount(); ++column) (void)reader.Column(column);
      while (reader.Next()) {
        for (std::size_t column = 0; column < reader.ColumnCount(); ++column) (void)reader.Value(column).AsString();
      }
    } else if (declaration.kind == ValueKind::Packet) {
      MemTable table;
      AssignPacket(parameter.GetVariant(), table);
    }
  }
}

}  // namespace

// The first byte picks the method, the second the status; the rest is the body.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const auto methods = RemoteMethods();
  Connection connection;
  DSCommand command(connection);
  command.Text = "TServerMethods1." + std::string(methods[data[0] % methods.size()].name);
  command.Prepare();
  try {
    command.ReadAnswer(kStatuses[data[1] % std::size(kStatuses)],
                       std::string(reinterpret_cast<const char*>(data) + 2, size - 2));
    ReadOutputs(command);
  } catch (const RemoteError&) {
  }
  return 0;
}
