// Writes the command line's message table (message_table.h) from Qt
// Linguist's translation files, at build:
//   write_message_table OUTPUT.cpp CONTEXT,CONTEXT... FILE.ts...
// Only finished translations of those contexts are taken; a text without one
// is said in English, as Qt's translator says it.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cpp_literal.h"
#include "unicode_text.h"

namespace {

using byteloom::CppLiteral;

// The characters a .ts file writes as entities: the five of XML, and
// control characters by their number (lupdate writes no others).
std::string Unescaped(std::string_view text) {
  constexpr std::pair<std::string_view, char> kNamed[] = {
      {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
  std::string out;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const std::size_t end = text[at] == '&' ? text.find(';', at) : std::string_view::npos;
    if (end == std::string_view::npos) {
      out += text[at];
      continue;
    }
    const std::string entity(text.substr(at + 1, end - at - 1));
    at = end;
    // A character reference is a code point, written out in UTF-8 (lupdate
    // writes the no-break spaces so: &#xa0;, &#x202f;).
    if (entity.starts_with("#x")) {
      byteloom::AppendUtf8(out, static_cast<char32_t>(std::stoul(entity.substr(2), nullptr, 16)));
    } else if (entity.starts_with('#')) {
      byteloom::AppendUtf8(out, static_cast<char32_t>(std::stoul(entity.substr(1))));
    } else {
      const auto named = std::ranges::find(kNamed, entity, &std::pair<std::string_view, char>::first);
      if (named == std::end(kNamed)) throw std::runtime_error("unknown entity &" + entity + ";");
      out += named->second;
    }
  }
  return out;
}

// The text between <tag ...> and </tag> from `from` on, and where it ends;
// `attributes` gets what the opening tag holds after its name.
std::string_view Element(std::string_view xml, std::string_view tag, std::size_t& from,
                         std::string_view* attributes = nullptr) {
  // Appended, not joined with "+": g++ 12 at -O3 takes "<" + string for an overlapping copy.
  std::string open = "<";
  open += tag;
  const std::size_t start = xml.find(open, from);
  const std::size_t openEnd = xml.find('>', start);
  if (attributes != nullptr) *attributes = xml.substr(start + open.size(), openEnd - start - open.size());
  if (xml[openEnd - 1] == '/') {  // <translation/>: empty
    from = openEnd + 1;
    return {};
  }
  const std::size_t close = xml.find("</" + std::string(tag) + ">", openEnd);
  from = close + tag.size() + 3;
  return xml.substr(openEnd + 1, close - openEnd - 1);
}

// Whether `name` is one of the comma-separated `list`.
bool IsListed(std::string_view list, std::string_view name) {
  while (true) {
    const std::size_t end = list.find(',');
    if (list.substr(0, end) == name) return true;
    if (end == std::string_view::npos) return false;
    list.remove_prefix(end + 1);
  }
}

struct Language {
  std::string name;
  std::vector<std::pair<std::string, std::string>> texts;
};

Language ReadTs(const std::string& path, std::string_view contexts) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::stringstream whole;
  whole << file.rdbuf();
  const std::string xml = whole.str();
  Language language;
  std::string_view attributes;
  std::size_t at = 0;
  Element(xml, "TS", at, &attributes);
  const std::size_t nameAt = attributes.find("language=\"") + 10;
  language.name = std::string(attributes.substr(nameAt, attributes.find('"', nameAt) - nameAt));
  for (std::size_t context = xml.find("<context>"); context != std::string::npos;
       context = xml.find("<context>", context + 1)) {
    const std::size_t contextEnd = xml.find("</context>", context);
    std::size_t in = context;
    const std::string name = Unescaped(Element(xml, "name", in));
    if (!IsListed(contexts, name)) continue;
    for (std::size_t message = xml.find("<message", in); message < contextEnd;
         message = xml.find("<message", message + 1)) {
      std::size_t field = message;
      const std::string source = Unescaped(Element(xml, "source", field));
      std::string_view kind;
      const std::string translation = Unescaped(Element(xml, "translation", field, &kind));
      const bool finished = kind.find("type=") == std::string_view::npos;
      if (finished && !translation.empty()) language.texts.emplace_back(source, translation);
    }
  }
  return language;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: write_message_table OUTPUT.cpp CONTEXT,CONTEXT... FILE.ts...\n";
    return 2;
  }
  std::vector<Language> languages;
  try {
    for (int i = 3; i < argc; ++i) languages.push_back(ReadTs(argv[i], argv[2]));
  } catch (const std::exception& failure) {
    std::cerr << "write_message_table: " << failure.what() << '\n';
    return 1;
  }
  std::ostringstream out;
  out << "// Written at build by write_message_table from the translation files.\n"
         "#include \"message_table.h\"\n\nnamespace byteloom {\nnamespace {\n\n";
  for (std::size_t i = 0; i < languages.size(); ++i) {
    out << "// " << languages[i].name << "\nconstexpr TranslatedText kTexts" << i << "[] = {\n";
    for (const auto& [source, translation] : languages[i].texts) {
      out << "    {" << CppLiteral(source) << ",\n     " << CppLiteral(translation) << "},\n";
    }
    out << "};\n\n";
  }
  out << "constexpr MessageLanguage kLanguages[] = {\n";
  for (std::size_t i = 0; i < languages.size(); ++i) {
    out << "    {" << CppLiteral(languages[i].name) << ", kTexts" << i << "},\n";
  }
  out << "};\n\n}  // namespace\n\nconst std::span<const MessageLanguage> kMessageLanguages = "
         "kLanguages;\n\n}  // namespace byteloom\n";
  std::ofstream(argv[1], std::ios::binary) << out.str();
  return 0;
}
