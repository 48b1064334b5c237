// What the window and the command line say in each language the program
// speaks, and how espeak-ng, the voice under Orca, says that language: one row
// a language. The tests that run once per language (see CMakeLists.txt) take
// the row of the language they run in.
#pragma once

#include <QLocale>
#include <QString>

#include <vector>

namespace byteloom::testing {

// A word the voice says for a number, by the phoneme mnemonics espeak-ng
// prints for it with -x, stress marks (' and ,) taken out.
struct NumberWord {
  const char* word;
  const char* mnemonic;
};

struct LanguageRow {
  const char* language;  // the translation's name, "de", "pt_BR"; "en" for English, the source
  const char* voice;     // espeak-ng's voice for it
  // The number words its voice says for digits written together ("1234",
  // "100000000"), which no hexadecimal text may be heard with.
  std::vector<NumberWord> numberWords;
  // The fields' accessible names: decimal, big-endian, little-endian.
  const char* fieldNames[3];
  // The big-endian field's tooltip starts with this line.
  const char* bigEndianTooltip;
  // What a reader hears after 255 is committed in the decimal field.
  const char* decimalCommit;
  // The note a rejected hexadecimal text gets.
  const char* hexadecimalRejected;
  // `byteloom --print zz` on its standard error.
  const char* printNotANumber;
};

inline const LanguageRow kLanguageRows[] = {
    // English
    {.language = "en",
     .voice = "en",
     .numberWords = {{"thousand", "TaUz@nd"}, {"hundred", "hVndrI2d"}, {"-illion", "Ili@n"}},
     .fieldNames = {"Decimal", "Hexadecimal, big-endian", "Hexadecimal, little-endian"},
     .bigEndianTooltip = "Up to 16 hexadecimal digits (0-9, A-F), most significant byte first; "
                         "Enter shows the value in decimal and little-endian.",
     .decimalCommit = "big-endian 14 zeros, then F F, little-endian F F, then 14 zeros",
     .hexadecimalRejected = "The text is not a hexadecimal number.",
     .printNotANumber = "byteloom: \"zz\" is not a decimal number\n"},
    // Simplified Chinese. 亿 is not among the number words: espeak-ng's
    // Mandarin voice names large numbers with 千 and 万 and never says it,
    // and its sound, "ji51", is the letter E's as well. 百's "pai21" is also
    // the start of "pai214".
    {.language = "zh_CN",
     .voice = "cmn",
     .numberWords = {{"千", "tS;hiE55n"}, {"百", "pai21"}, {"万", "wA51n"}},
     .fieldNames = {"十进制", "十六进制，大端", "十六进制，小端"},
     .bigEndianTooltip = "最多 16 位十六进制数字（0-9、A-F），高位字节在前；按 Enter "
                         "以十进制和小端形式显示该值。",
     .decimalCommit = "大端 14 个零，然后 F F，小端 F F，然后 14 个零",
     .hexadecimalRejected = "该文本不是十六进制数。",
     .printNotANumber = "byteloom: \"zz\" 不是十进制数\n"},
    // de
    // fr
    // es
    // pt_BR
    // ru
    // ja
    // zh_TW
    // Traditional Chinese (Taiwan), under the same Mandarin voice, which says
    // digits written together with the same number words as for zh_CN: 萬 is
    // heard as 万 is. 億 is not among them, as 亿 is not: the voice never says
    // it for digits ("100000000" comes out as 百 and 萬), and "ji51" is the
    // letter E's sound as well.
    {.language = "zh_TW",
     .voice = "cmn",
     .numberWords = {{"千", "tS;hiE55n"}, {"百", "pai21"}, {"萬", "wA51n"}},
     .fieldNames = {"十進位", "十六進位，大端序", "十六進位，小端序"},
     .bigEndianTooltip = "最多 16 位十六進位數字（0-9、A-F），高位元組在前；按 Enter "
                         "以十進位和小端序形式顯示該值。",
     .decimalCommit = "大端序 14 個零，然後 F F，小端序 F F，然後 14 個零",
     .hexadecimalRejected = "此文字不是十六進位數。",
     .printNotANumber = "byteloom: \"zz\" 不是十進位數\n"},
};

// The row of the language the program speaks under this process's locale
// ("de" for de_DE, "pt_BR" for pt_BR, "en" for en_US), or null if it has none.
inline const LanguageRow* RowOfSystemLanguage() {
  const QLocale system = QLocale::system();
  const QString withTerritory = system.name();                   // "pt_BR"
  const QString alone = withTerritory.section(QLatin1Char('_'), 0, 0);  // "pt"
  for (const QString& name : {withTerritory, alone}) {
    for (const LanguageRow& row : kLanguageRows) {
      if (name == QLatin1String(row.language)) return &row;
    }
  }
  return nullptr;
}

}  // namespace byteloom::testing
