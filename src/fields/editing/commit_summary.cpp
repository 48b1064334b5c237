#include "commit_summary.h"

#include "field_forms.h"
#include "spoken_hex.h"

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

FieldText CommitSummary(const CommitResult& result) {
  // A rejected text commits 0, and the other fields' zeros tell nothing more.
  if (result.rejected) return RejectionNote(result.committed, result.reason) + u" The value is 0.";
  FieldText summary;
  for (const FieldRole other : kFieldRoles) {
    if (other == result.committed) continue;
    if (!summary.empty()) summary += u", ";
    summary += SpokenFormName(other);
    summary += u' ';
    const FieldText shown = ShownForm(other, result.value);
    // The decimal form is said as a number, a hexadecimal form digit by digit.
    summary += other == FieldRole::Decimal ? shown : SpokenHexText(shown, kEnglishHexWords);
  }
  return summary;
}

}  // namespace byteloom
