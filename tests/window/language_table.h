// What the window and the command line say in each language the program
// speaks, and how espeak-ng, the voice under Orca, says that language: one row
// a language. The tests that run once per language (see CMakeLists.txt) take
// the row of the language they run in.
#pragma once

#include <QChar>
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
  // The script its texts are written in, and the toolkit's own texts the
  // window shows in it: the fields' context menu's "Select All" and the
  // error box's button.
  QChar::Script script = QChar::Script_Latin;
  const char* toolkitSelectAll = nullptr;
  const char* toolkitOk = nullptr;
  // The built-in face drawn for this language alone, before the Song face,
  // where its characters take other forms than the Song face's.
  const char* languageFace = nullptr;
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
     .printNotANumber = "byteloom: \"zz\" is not a decimal number\n",
     .toolkitSelectAll = "Select All",
     .toolkitOk = "OK"},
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
     .printNotANumber = "byteloom: \"zz\" 不是十进制数\n",
     .script = QChar::Script_Han,
     .toolkitSelectAll = "全选",
     .toolkitOk = "确定"},
    // de
    // German. The large numbers' words come in families: Million, Billion and
    // Trillion ("-illion", "Iljo:n"), Milliarde and Billiarde ("-illiarde",
    // "Iljard").
    {.language = "de",
     .voice = "de",
     .numberWords = {{"tausend", "taUz@nt"},
                     {"hundert", "hUnd3t"},
                     {"-illion", "Iljo:n"},
                     {"-illiarde", "Iljard"}},
     .fieldNames = {"Dezimal", "Hexadezimal, Big-Endian", "Hexadezimal, Little-Endian"},
     .bigEndianTooltip = "Bis zu 16 Hexadezimalziffern (0-9, A-F), höchstwertiges Byte zuerst; "
                         "Enter zeigt den Wert dezimal und als Little-Endian.",
     .decimalCommit = "Big-Endian 14 Nullen, dann F F, Little-Endian F F, dann 14 Nullen",
     .hexadecimalRejected = "Der Text ist keine Hexadezimalzahl.",
     .printNotANumber = "byteloom: \"zz\" ist keine Dezimalzahl\n",
     .toolkitSelectAll = "Alles auswählen",
     .toolkitOk = "OK"},
    // fr
    // French, with a narrow no-break space (\u202f) before a colon or a
    // semicolon in the window's texts. Cent is "sA~" before a space: "sA~"
    // alone is also in "puissance" and in soixante's "swasA~t" (binary64).
    {.language = "fr",
     .voice = "fr",
     .numberWords = {{"mille", "mil"}, {"cent", "sA~ "}, {"million", "miljO~"},
                     {"milliard", "miljar"}},
     .fieldNames = {"Décimal", "Hexadécimal, big-endian", "Hexadécimal, little-endian"},
     .bigEndianTooltip = "Jusqu’à 16 chiffres hexadécimaux (0-9, A-F), octet de poids fort en "
                         "premier\u202f; Entrée affiche la valeur en décimal et en little-endian.",
     .decimalCommit = "big-endian 14 zéros, puis F F, little-endian F F, puis 14 zéros",
     .hexadecimalRejected = "Le texte n’est pas un nombre hexadécimal.",
     .printNotANumber = "byteloom: \"zz\" n’est pas un nombre décimal\n",
     .toolkitSelectAll = "Tout sélectionner",
     .toolkitOk = "OK"},
    // es
    // Spanish. The hundreds are said two ways: "Tjen" (cien, ciento,
    // doscientos) and, with an open e, "jEntos" (quinientos, setecientos,
    // novecientos); "iJ^on" is every millón and billón. The letter C is said
    // "Te", as in "cero", which neither takes.
    {.language = "es",
     .voice = "es",
     .numberWords = {{"mil", "mil"}, {"cien", "Tjen"}, {"-ientos", "jEntos"}, {"millón", "iJ^on"}},
     .fieldNames = {"Decimal", "Hexadecimal, big-endian", "Hexadecimal, little-endian"},
     .bigEndianTooltip = "Hasta 16 dígitos hexadecimales (0-9, A-F), con el byte más "
                         "significativo primero; Intro muestra el valor en decimal y en "
                         "little-endian.",
     .decimalCommit = "big-endian 14 ceros, luego F F, little-endian F F, luego 14 ceros",
     .hexadecimalRejected = "El texto no es un número hexadecimal.",
     .printNotANumber = "byteloom: \"zz\" no es un número decimal\n",
     .toolkitSelectAll = "Seleccionar todo",
     .toolkitOk = "Aceptar"},
    // pt_BR
    // Brazilian Portuguese. Cem (100) is not among the number words: its
    // sound, "seIN", is also that of "sem" (sem sinal, unsigned) and the
    // stressed syllable of "sessenta" (binary64, 64 bits); cento ("seINtu",
    // 101 to 199) and the hundreds from duzentos to novecentos ("eINtUz") are,
    // and 100 before a thousand or a million is caught by mil or milhões.
    {.language = "pt_BR",
     .voice = "pt-br",
     .numberWords = {{"mil", "miU"},
                     {"cento", "seINtu"},
                     {"duzentos..novecentos", "eINtUz"},
                     {"milhão, milhões", "milj"},
                     {"bilhão, bilhões", "bilj"}},
     .fieldNames = {"Decimal", "Hexadecimal, big-endian", "Hexadecimal, little-endian"},
     .bigEndianTooltip = "Até 16 dígitos hexadecimais (0-9, A-F), byte mais significativo "
                         "primeiro; Enter mostra o valor em decimal e em little-endian.",
     .decimalCommit = "big-endian 14 zeros, depois F F, little-endian F F, depois 14 zeros",
     .hexadecimalRejected = "O texto não é um número hexadecimal.",
     .printNotANumber = "byteloom: \"zz\" não é um número decimal\n",
     .toolkitSelectAll = "Selecionar tudo",
     .toolkitOk = "OK"},
    // ru
    // Russian. The voice says Latin letters by their English names, as
    // letters. "тысяча" is said "tys;VtS;" or "tys;VdZ;" (тысячи, тысяч alike),
    // hence its stem alone; the hundreds are сто, двести, триста and
    // четыреста ("-ста"), пятьсот to девятьсот ("-сот").
    {.language = "ru",
     .voice = "ru",
     .numberWords = {{"тысяча", "tys;V"},
                     {"сто", "sto"},
                     {"двести", "dv;es;t;I"},
                     {"-ста", "sta"},
                     {"-сот", "sot"},
                     {"миллион", "m;IlI;on"},
                     {"миллиард", "m;IlI;jard"}},
     .fieldNames = {"Десятичное", "Шестнадцатеричное, big-endian",
                    "Шестнадцатеричное, little-endian"},
     .bigEndianTooltip = "До 16 шестнадцатеричных цифр (0-9, A-F), старший байт первым; "
                         "Enter показывает значение в десятичном виде и в little-endian.",
     .decimalCommit = "big-endian 14 нулей, затем F F, little-endian F F, затем 14 нулей",
     .hexadecimalRejected = "Текст не является шестнадцатеричным числом.",
     .printNotANumber = "byteloom: \"zz\" — не десятичное число\n",
     .script = QChar::Script_Cyrillic,
     .toolkitSelectAll = "Выделить всё",
     .toolkitOk = "OK"},
    // ja
    // Japanese. espeak-ng's Japanese voice reads kana alone: each Han
    // character comes out as the English words "Chinese letter", so what a
    // reader hears is written in kana. It names numbers by thousands: 千
    // "sen" (せん before t, d or n sounds the same, as in せんたく and
    // ませんでした, which no spoken text says), 百 "Caku" (also in "Cakuman",
    // a million), 万 "man" (only in "Cakuman"), and 億 only in "d_zuoku",
    // ten 億 a billion: "oku" alone is also 6, "roku", and にゅうりょく.
    {.language = "ja",
     .voice = "ja",
     .numberWords = {{"千", "sen"}, {"百", "Caku"}, {"万", "man"}, {"億", "d_zuoku"}},
     .fieldNames = {"10しんすう", "16しんすう、ビッグエンディアン",
                    "16しんすう、リトルエンディアン"},
     .bigEndianTooltip = "最大16桁の16進数（0-9、A-F）、上位バイトが先。Enter で値を10進数と"
                         "リトルエンディアンで表示します。",
     .decimalCommit = "ビッグエンディアン ゼロ14こ、つづいて F F、リトルエンディアン F F、"
                      "つづいて ゼロ14こ",
     .hexadecimalRejected = "テキストは16しんすうではありません。",
     .printNotANumber = "byteloom: \"zz\" は10進数ではありません\n",
     .script = QChar::Script_Han,
     .toolkitSelectAll = "すべてを選択",
     .toolkitOk = "OK",
     .languageFace = "Byteloom Language ja"},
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
     .printNotANumber = "byteloom: \"zz\" 不是十進位數\n",
     .script = QChar::Script_Han,
     .toolkitSelectAll = "全部選擇",
     .toolkitOk = "確定",
     .languageFace = "Byteloom Language zh_TW"},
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
