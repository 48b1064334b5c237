#include "commit_summary.h"

#include "key_rules.h"

namespace byteloom {

const char16_t* SpokenFormName(FieldRole role) {
  switch (role) {
    case FieldRole::HexBigEndian:
      return u"big-endian";
    case FieldRole::HexLittleEndian:
      return u"little-endian";
    case FieldRole::Decimal:
      break;
  }
  return u"decimal";
}

FieldText CommitSummary(FieldRole committed, std::int64_t value, bool rejected) {
  // A rejected text commits 0, and the other fields' zeros tell nothing more.
  if (rejected) return RejectionNote(committed) + u" The value is 0.";
  FieldText summary;
  for (const FieldRole other : kFieldRoles) {
    if (other == committed) continue;
    if (!summary.empty()) summary += u", ";
    summary += SpokenFormName(other);
    summary += u' ';
    summary += ShownForm(other, value);
  }
  return summary;
}

}  // namespace byteloom
