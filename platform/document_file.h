// Documents the user fetches from the server (receipts, reports) written into his folders:
// whole or not at all, and beside an earlier one that cannot be replaced.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace zorvat {

// Writes the bytes beside the target under a temporary name, then puts them in its place, so
// that the target is either the whole document or untouched; when either step fails nothing
// of the new bytes is left behind. True when the target now holds the bytes.
bool WriteInPlaceOf(const std::filesystem::path& target, const std::vector<std::uint8_t>& bytes);

// The wanted path when nothing is there; otherwise the first free one of "name (2).ext",
// "name (3).ext" and so on beside it.
std::filesystem::path FreeNameFor(const std::filesystem::path& wanted);

}  // namespace zorvat
