// Loading a stock search result into the in-memory table, against simdjson's plain parse
// of the same bytes: the load should cost little more than the parse itself.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <simdjson.h>
#include <string>

#include "bench/stock_list.h"
#include "protocol/table_codec.h"

namespace zorvat {
namespace {

using bench::StockListJson;

void BM_LoadStockList(benchmark::State& state) {
  const std::string json = StockListJson(static_cast<int>(state.range(0)));
  MemTable table;
  for (auto _ : state) {
    LoadTableObject(TableObject::FromJson(json), table, ColumnRule::Replace);
    benchmark::DoNotOptimize(table.RecordCount());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * json.size()));
}
BENCHMARK(BM_LoadStockList)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_SimdjsonParseOnly(benchmark::State& state) {
  const std::string json = StockListJson(static_cast<int>(state.range(0)));
  simdjson::dom::parser parser;
  for (auto _ : state) {
    simdjson::dom::element root;
    if (parser.parse(json).get(root)) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(root);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * json.size()));
}
BENCHMARK(BM_SimdjsonParseOnly)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The two halves of a load: parsing into a document, and decoding the document's table
// into typed columns.
void BM_ParseIntoDocument(benchmark::State& state) {
  const std::string json = StockListJson(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    TableObject object = TableObject::FromJson(json);
    benchmark::DoNotOptimize(object);
  }
}
BENCHMARK(BM_ParseIntoDocument)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_DecodeParsedTable(benchmark::State& state) {
  const TableObject object = TableObject::FromJson(StockListJson(static_cast<int>(state.range(0))));
  MemTable table;
  for (auto _ : state) {
    LoadTableObject(object, table, ColumnRule::Replace);
    benchmark::DoNotOptimize(table.RecordCount());
  }
}
BENCHMARK(BM_DecodeParsedTable)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The memory a loaded table holds against the bytes of the JSON it came from: the heap in
// use (small blocks and mapped large ones) with the table loaded and its answer given back,
// less the heap before. The parser kept for the next answer is warmed first, so it is not
// counted.
void BM_TableMemory(benchmark::State& state) {
  const auto heapInUse = [] {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
  };
  const std::string json = StockListJson(static_cast<int>(state.range(0)));
  // Twice: a parser kept from a larger answer is given back by the first.
  for (int warm = 0; warm < 2; ++warm) TableObject::FromJson(json);
  for (auto _ : state) {
    const std::size_t before = heapInUse();
    MemTable table;
    LoadTableObject(TableObject::FromJson(json), table, ColumnRule::Replace);
    const std::size_t held = heapInUse() - before;
    state.counters["table_MB"] = static_cast<double>(held) / 1e6;
    state.counters["json_MB"] = static_cast<double>(json.size()) / 1e6;
    state.counters["table/json"] = static_cast<double>(held) / static_cast<double>(json.size());
  }
}
BENCHMARK(BM_TableMemory)->Arg(50000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvat
