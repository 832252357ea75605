// How record classes are declared. Each class lists its data fields once, in declaration
// order, with an X-macro; from that list come the private fields "F" + name, the
// properties, the "Set" + name setters and the field walk that the JSON object form uses.
//
//   #define TORNEK_ALANLARI(ALAN) ALAN(std::string, Adi) ALAN(std::int32_t, Sira)
//   class TOrnek { ZORVAT_RECORD_CLASS(TOrnek, "birim", TORNEK_ALANLARI) ... };
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#define ZORVAT_RECORD_FIELD(Kind, Ad)                \
 public:                                             \
  const Kind& Ad() const { return F##Ad; }           \
  void Set##Ad(const Kind& value) { F##Ad = value; } \
                                                     \
 private:                                            \
  Kind F##Ad{};

#define ZORVAT_VISIT_RECORD_FIELD(Kind, Ad) walker("F" #Ad, F##Ad);

// Walks the fields as (JSON name, field) pairs, in declaration order.
#define ZORVAT_RECORD_CLASS(Class, Unit, FIELDS)             \
  FIELDS(ZORVAT_RECORD_FIELD)                                \
                                                             \
 public:                                                     \
  static constexpr std::string_view kKind = Unit "." #Class; \
  template <class Walker>                                    \
  void ForEachField(Walker&& walker) {                       \
    FIELDS(ZORVAT_VISIT_RECORD_FIELD)                        \
  }                                                          \
  template <class Walker>                                    \
  void ForEachField(Walker&& walker) const {                 \
    FIELDS(ZORVAT_VISIT_RECORD_FIELD)                        \
  }                                                          \
  bool operator==(const Class&) const = default;
