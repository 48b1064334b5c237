<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AppStream</name>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="14"/>
        <source>Convert 64-bit integers between decimal and big- or little-endian hexadecimal</source>
        <translation>64-Bit-Ganzzahlen zwischen dezimal und hexadezimal in Big- oder Little-Endian umrechnen</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="17"/>
        <source>Byteloom is a small converter for signed 64-bit integers. Type a value in decimal, in big-endian hexadecimal or in little-endian hexadecimal, press Enter, and the other two fields show the same value.</source>
        <translation>Byteloom ist ein kleiner Umrechner für 64-Bit-Ganzzahlen mit Vorzeichen. Einen Wert dezimal, hexadezimal in Big-Endian oder hexadezimal in Little-Endian eingeben und Enter drücken: Die beiden anderen Felder zeigen denselben Wert.</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="21"/>
        <source>Each field accepts only the characters of its notation</source>
        <translation>Jedes Feld nimmt nur die Zeichen seiner Schreibweise an</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="22"/>
        <source>Coloured cells mark the 4-digit groups of the hexadecimal fields; a click selects a group</source>
        <translation>Farbige Zellen markieren die 4-stelligen Gruppen der Hexadezimalfelder; ein Klick wählt eine Gruppe aus</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="25"/>
        <source>Copy a whole hexadecimal field, or its selection, to the clipboard</source>
        <translation>Ein ganzes Hexadezimalfeld oder seine Auswahl in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="27"/>
        <source>A negative number is pasted into the decimal field, or typed in hexadecimal</source>
        <translation>Eine negative Zahl wird in das Dezimalfeld eingefügt oder hexadezimal eingegeben</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="30"/>
        <source>Tooltips, spoken names and messages in nine languages</source>
        <translation>Kurzinfos, gesprochene Namen und Meldungen in neun Sprachen</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="31"/>
        <source>The window at start</source>
        <translation>Das Fenster beim Start</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="32"/>
        <source>A value converted, the contact panel folded away</source>
        <translation>Ein umgerechneter Wert, der Kontaktbereich eingeklappt</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="33"/>
        <source>Under a dark desktop theme</source>
        <translation>Mit einem dunklen Desktop-Thema</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../../src/program/checked_output.cpp" line="50"/>
        <source>byteloom: the output could not be written</source>
        <translation>byteloom: die Ausgabe konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <location filename="../../src/program/command_line.cpp" line="28"/>
        <source>Usage: byteloom [--print [OPTION]... [VALUE | -]... | --help | --help-all | --version]</source>
        <translation>Aufruf: byteloom [--print [OPTION]... [WERT | -]... | --help | --help-all | --version]</translation>
    </message>
    <message>
        <location filename="../../src/program/command_line.cpp" line="46"/>
        <source>line %1: </source>
        <translation>Zeile %1: </translation>
    </message>
    <message>
        <location filename="../../src/program/command_line.cpp" line="64"/>
        <source>standard input could not be read: %1</source>
        <translation>die Standardeingabe konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location filename="../../src/program/help/help_text.cpp" line="18"/>
        <source>Signed 64-bit integers in decimal, big-endian and little-endian hexadecimal</source>
        <translation>64-Bit-Ganzzahlen mit Vorzeichen, dezimal und hexadezimal (Big-/Little-Endian)</translation>
    </message>
    <message>
        <location filename="../../src/program/platform/display_guard.cpp" line="37"/>
        <source>byteloom: no graphical display could be reached (tried %1).
Start Byteloom from a desktop session, or under Xvfb.
</source>
        <translation>byteloom: keine grafische Anzeige erreichbar (versucht: %1).
Byteloom in einer Desktop-Sitzung oder unter Xvfb starten.
</translation>
    </message>
    <message>
        <location filename="../../src/program/print/command_options.h" line="72"/>
        <source>Print each value&apos;s decimal, big-endian and little-endian hexadecimal forms, one a line, and open no window. The values follow the option (or --print=VALUE); &quot;-&quot;, or no value with a pipe or file as standard input, reads one value a line from standard input. Values are read as the decimal field reads them: spaces, a sign, a $ or 0x prefix for hexadecimal. Put -- before a value that starts with a dash and a letter.</source>
        <translation>Gibt jeden Wert dezimal und hexadezimal in Big-Endian und Little-Endian aus, eine Form je Zeile, und öffnet kein Fenster. Die Werte folgen der Option (oder --print=WERT); &quot;-&quot;, oder kein Wert bei einer Pipe oder Datei als Standardeingabe, liest einen Wert je Zeile von der Standardeingabe. Werte werden gelesen, wie das Dezimalfeld sie liest: Leerzeichen, ein Vorzeichen, ein Präfix $ oder 0x für hexadezimal. -- vor einen Wert setzen, der mit Bindestrich und Buchstabe beginnt.</translation>
    </message>
    <message>
        <location filename="../../src/program/print/command_options.h" line="82"/>
        <source>Read the values in decimal (dec, the default), big-endian (be) or little-endian (le) hexadecimal. Hexadecimal may come with a 0x or $ prefix or an h suffix, as bytes parted by spaces, colons, commas, dashes or underscores (up to 8), as \x escapes or as a C array {0x34, 0x12}. Binary (bin) and octal (oct) are the whole pattern&apos;s digits, fewer widened with zeros in front. A floating-point value (float: binary16, binary32 or binary64 at --width 16, 32 or 64) is a decimal or C99 hexadecimal number (0.1, 0x1.8p1), inf, -inf, nan or nan(0x...), rounded to the nearest.</source>
        <translation>Liest die Werte dezimal (dec, Standard) oder hexadezimal in Big-Endian (be) oder Little-Endian (le). Hexadezimal darf ein Präfix 0x oder $ oder ein Suffix h haben und als Bytes mit Leerzeichen, Doppelpunkten, Kommas, Bindestrichen oder Unterstrichen dazwischen (bis zu 8), als \x-Escapesequenzen oder als C-Array {0x34, 0x12} stehen. Binär (bin) und oktal (oct) sind die Ziffern des ganzen Bitmusters, fehlende vorn mit Nullen aufgefüllt. Ein Gleitkommawert (float: binary16, binary32 oder binary64 bei --width 16, 32 oder 64) ist eine Dezimalzahl oder eine hexadezimale Zahl nach C99 (0.1, 0x1.8p1), inf, -inf, nan oder nan(0x...), auf den nächsten Wert gerundet.</translation>
    </message>
    <message>
        <location filename="../../src/program/print/command_options.h" line="94"/>
        <source>Read and print decimal as unsigned, from 0 to 18446744073709551615.</source>
        <translation>Liest und schreibt dezimal ohne Vorzeichen, von 0 bis 18446744073709551615.</translation>
    </message>
    <message>
        <location filename="../../src/program/print/command_options.h" line="99"/>
        <source>Read and print values of 8, 16, 32 or 64 bits (the default): decimal within the width&apos;s range, hexadecimal of 2, 4, 8 or 16 digits, its bytes reversed within the width for little-endian.</source>
        <translation>Liest und schreibt Werte mit 8, 16, 32 oder 64 Bit (Standard): dezimal im Bereich der Breite, hexadezimal mit 2, 4, 8 oder 16 Ziffern, für Little-Endian die Bytes innerhalb der Breite umgekehrt.</translation>
    </message>
    <message>
        <location filename="../../src/program/print/command_options.h" line="105"/>
        <source>Print only this form; repeat it for more, printed in the order given. bin and oct write the width&apos;s whole pattern; float writes the shortest decimal that reads back to the same bits, a NaN as nan(0x...) with its payload.</source>
        <translation>Gibt nur diese Form aus; wiederholt für mehrere, in der angegebenen Reihenfolge. bin und oct schreiben das ganze Bitmuster der Breite; float schreibt die kürzeste Dezimalzahl, die zurückgelesen dieselben Bits ergibt, ein NaN als nan(0x...) mit seiner Nutzlast.</translation>
    </message>
    <message>
        <location filename="../../src/program/print/command_options.h" line="113"/>
        <source>Write hexadecimal as plain digits (the default), with a 0x prefix, as bytes parted by spaces, as a C array or as \x escapes. Binary takes plain or bytes (its bits grouped by bytes); octal and float take plain alone.</source>
        <translation>Schreibt hexadezimal als bloße Ziffern (Standard), mit Präfix 0x, als durch Leerzeichen getrennte Bytes, als C-Array oder als \x-Escapesequenzen. Binär nimmt plain oder bytes (die Bits nach Bytes gruppiert); oktal und float nehmen nur plain.</translation>
    </message>
    <message>
        <location filename="../../src/program/print/command_options.h" line="119"/>
        <source>Print one JSON object a value: &quot;input&quot; and the forms as strings, or &quot;error&quot; for a rejected value.</source>
        <translation>Gibt je Wert ein JSON-Objekt aus: &quot;input&quot; und die Formen als Zeichenketten, oder &quot;error&quot; bei einem abgelehnten Wert.</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="39"/>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option &apos;%1&apos;.</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="41"/>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Nach &apos;%1&apos; fehlt der Wert.</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="43"/>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unerwarteter Wert nach &apos;%1&apos;.</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="45"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="48"/>
        <source>--%1 takes %3, not &apos;%2&apos;</source>
        <translation>--%1 erwartet eines von %3, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="51"/>
        <source>--style %1 does not apply to %2, which takes %3</source>
        <translation>--style %1 gilt nicht für %2 (erlaubt: %3)</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="52"/>
        <source>an 8-bit value has no floating-point form: float takes --width 16, 32 or 64</source>
        <translation>ein 8-Bit-Wert hat keine Gleitkommaform: float erwartet --width 16, 32 oder 64</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="55"/>
        <source>--%1 shapes what --print prints: give --print too</source>
        <translation>--%1 bestimmt, was --print ausgibt: --print mit angeben</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="86"/>
        <source>it has no digits</source>
        <translation>es hat keine Ziffern</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="88"/>
        <source>%1 is not a hexadecimal digit</source>
        <translation>%1 ist keine Hexadezimalziffer</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="90"/>
        <source>it has more than 16 digits</source>
        <translation>es hat mehr als 16 Ziffern</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="92"/>
        <source>%1 does not make whole bytes (two digits a byte)</source>
        <translation>%1 ergibt keine ganzen Bytes (zwei Ziffern je Byte)</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="94"/>
        <source>it has more than 8 bytes, the last from %1 on</source>
        <translation>es hat mehr als 8 Bytes, die letzten ab %1</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="96"/>
        <source>the separator %1 differs from the one before</source>
        <translation>das Trennzeichen %1 weicht vom vorigen ab</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="98"/>
        <source>the separator %1 stands next to no byte</source>
        <translation>das Trennzeichen %1 steht neben keinem Byte</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="100"/>
        <source>its C array has no closing }</source>
        <translation>sein C-Array hat keine schließende }</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="102"/>
        <source>the C array&apos;s element %1 does not start with 0x</source>
        <translation>das Element %1 des C-Arrays beginnt nicht mit 0x</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="104"/>
        <source>the C array&apos;s elements are not parted by commas</source>
        <translation>die Elemente des C-Arrays sind nicht durch Kommas getrennt</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="106"/>
        <source>%1 is not a \x escape</source>
        <translation>%1 ist keine \x-Escapesequenz</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="86"/>
        <source>%1 is not a decimal number</source>
        <translation>%1 ist keine Dezimalzahl</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="87"/>
        <source>%1 is too long: a line holds at most 1048576 bytes</source>
        <translation>%1 ist zu lang: eine Zeile fasst höchstens 1048576 Bytes</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="92"/>
        <source>%1 is out of range: %2</source>
        <extracomment>%1 is the quoted text, %2 the range it lies beyond.</extracomment>
        <translation>%1 liegt außerhalb des Bereichs: %2</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="93"/>
        <source>an unsigned decimal number lies from 0 to 18446744073709551615, a hexadecimal one has up to 16 digits</source>
        <translation>eine Dezimalzahl ohne Vorzeichen reicht von 0 bis 18446744073709551615, eine hexadezimale hat bis zu 16 Ziffern</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="98"/>
        <source>%1 is not big-endian hexadecimal: %2</source>
        <translation>%1 ist keine Big-Endian-Hexadezimalzahl: %2</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="100"/>
        <source>%1 is not little-endian hexadecimal: %2</source>
        <translation>%1 ist keine Little-Endian-Hexadezimalzahl: %2</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="102"/>
        <source>%1 is not binary: %2</source>
        <translation>%1 ist keine Binärzahl: %2</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="103"/>
        <source>%1 is not octal: %2</source>
        <translation>%1 ist keine Oktalzahl: %2</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="105"/>
        <source>%1 is not a floating-point number</source>
        <translation>%1 ist keine Gleitkommazahl</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="109"/>
        <source>it does not fit in %1 bits</source>
        <translation>es passt nicht in %1 Bit</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="111"/>
        <source>it has more digits than %1 bits take</source>
        <translation>es hat mehr Ziffern, als %1 Bit fassen</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="113"/>
        <source>%1 is not a binary digit</source>
        <translation>%1 ist keine Binärziffer</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="115"/>
        <source>%1 is not an octal digit</source>
        <translation>%1 ist keine Oktalziffer</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="116"/>
        <source>rounded to %1 it would be infinite (write inf for an infinity)</source>
        <translation>auf %1 gerundet wäre es unendlich (für Unendlich inf schreiben)</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="119"/>
        <source>a NaN&apos;s payload lies from 0x1 to 0x%1</source>
        <extracomment>%1 is the largest payload in hexadecimal digits.</extracomment>
        <translation>die Nutzlast eines NaN reicht von 0x1 bis 0x%1</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="122"/>
        <source>an 8-bit decimal number lies from -128 to 127</source>
        <translation>eine 8-Bit-Dezimalzahl reicht von -128 bis 127</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="124"/>
        <source>a 16-bit decimal number lies from -32768 to 32767</source>
        <translation>eine 16-Bit-Dezimalzahl reicht von -32768 bis 32767</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="126"/>
        <source>a 32-bit decimal number lies from -2147483648 to 2147483647</source>
        <translation>eine 32-Bit-Dezimalzahl reicht von -2147483648 bis 2147483647</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="128"/>
        <source>an unsigned 8-bit decimal number lies from 0 to 255</source>
        <translation>eine 8-Bit-Dezimalzahl ohne Vorzeichen reicht von 0 bis 255</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="130"/>
        <source>an unsigned 16-bit decimal number lies from 0 to 65535</source>
        <translation>eine 16-Bit-Dezimalzahl ohne Vorzeichen reicht von 0 bis 65535</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="132"/>
        <source>an unsigned 32-bit decimal number lies from 0 to 4294967295</source>
        <translation>eine 32-Bit-Dezimalzahl ohne Vorzeichen reicht von 0 bis 4294967295</translation>
    </message>
    <message>
        <location filename="../../src/program/window_part/window_main.cpp" line="20"/>
        <source>byteloom: no graphical display found (DISPLAY and WAYLAND_DISPLAY are unset).
Start Byteloom from a desktop session, or under Xvfb.
</source>
        <translation>byteloom: keine grafische Anzeige gefunden (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt).
Byteloom in einer Desktop-Sitzung oder unter Xvfb starten.
</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="65"/>
        <source>Keys in the window, %1</source>
        <translation>Tasten im Fenster, %1</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="68"/>
        <source>in a hexadecimal field:</source>
        <translation>in einem Hexadezimalfeld:</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="69"/>
        <source>in any field:</source>
        <translation>in jedem Feld:</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="78"/>
        <source>  Alt+R           a screen reader says the value converted last, unsigned
                  and as binary64</source>
        <translation>  Alt+R           ein Bildschirmleser sagt den zuletzt umgerechneten Wert,
                  ohne Vorzeichen und als binary64</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="89"/>
        <source>  Alt+1 to Alt+4  select digits 1-4, 5-8, 9-12 or 13-16 (a click on a cell)</source>
        <translation>  Alt+1 bis Alt+4 wählen die Ziffern 1-4, 5-8, 9-12 oder 13-16 aus (ein Klick
                  auf eine Zelle)</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="107"/>
        <source>  Alt+5, Alt+6    select the first or second half (a double click on a cell)</source>
        <translation>  Alt+5, Alt+6    wählen die erste oder zweite Hälfte aus (ein Doppelklick auf
                  eine Zelle)</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="116"/>
        <source>  Alt+C, Alt+S    copy the whole field or its selection (the copy buttons)</source>
        <translation>  Alt+C, Alt+S    kopieren das ganze Feld oder seine Auswahl (die Kopierknöpfe)</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="124"/>
        <source>  Alt+P           fold or unfold the contact panel once its button shows</source>
        <translation>  Alt+P           klappt den Kontaktbereich ein oder aus, sobald sein Knopf
                  erscheint</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="134"/>
        <source>  Menu, Paste     paste through the context menu (Menu key), also under a
                  screen reader that takes Insert</source>
        <translation>  Menü, Einfügen  fügen über das Kontextmenü (Menütaste) ein, auch unter einem
                  Bildschirmleser, der Einfg belegt</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="147"/>
        <source>  Shift+Insert    paste</source>
        <translation>  Umschalt+Einfg  fügt ein</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="154"/>
        <source>  F1              a screen reader says the keys the field takes</source>
        <translation>  F1              ein Bildschirmleser sagt die Tasten, die das Feld annimmt</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/number_range.h" line="17"/>
        <source>a decimal number lies from -9223372036854775808 to 9223372036854775807, a hexadecimal one has up to 16 digits</source>
        <extracomment>The range a number lies beyond, after &quot;out of range:&quot;, on the command line and in a field&apos;s note.</extracomment>
        <translation>eine Dezimalzahl reicht von -9223372036854775808 bis 9223372036854775807, eine hexadezimale hat bis zu 16 Ziffern</translation>
    </message>
</context>
<context>
    <name>CommandLineOnly</name>
    <message>
        <location filename="../../src/program/help/help_text.cpp" line="25"/>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <location filename="../../src/program/help/help_text.cpp" line="27"/>
        <source>[options]</source>
        <extracomment>Stands for the options in the usage line, after the program&apos;s name.</extracomment>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <location filename="../../src/program/help/help_text.cpp" line="28"/>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <location filename="../../src/program/help/help_text.cpp" line="30"/>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <location filename="../../src/program/help/help_text.cpp" line="32"/>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt Hilfe einschließlich Qt-spezifischer Optionen an.</translation>
    </message>
    <message>
        <location filename="../../src/program/help/help_text.cpp" line="34"/>
        <source>Displays version information.</source>
        <translation>Zeigt Versionsinformation an.</translation>
    </message>
    <message>
        <location filename="../../src/program/window_start.cpp" line="44"/>
        <source>byteloom: the window could not be started: %1</source>
        <translation>byteloom: das Fenster konnte nicht gestartet werden: %1</translation>
    </message>
</context>
<context>
    <name>FieldNotes</name>
    <message>
        <location filename="../../src/window/spoken/spoken_results.cpp" line="27"/>
        <source>big-endian</source>
        <translation>Big-Endian</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_results.cpp" line="29"/>
        <source>little-endian</source>
        <translation>Little-Endian</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_results.cpp" line="33"/>
        <source>decimal</source>
        <translation>dezimal</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_results.cpp" line="39"/>
        <source>The number is out of range: %1.</source>
        <extracomment>%1 is the range, as the command line says it too.</extracomment>
        <translation>Die Zahl liegt außerhalb des Bereichs: %1.</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_results.cpp" line="43"/>
        <source>The text is not a decimal number.</source>
        <translation>Der Text ist keine Dezimalzahl.</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_results.cpp" line="44"/>
        <source>The text is not a hexadecimal number.</source>
        <translation>Der Text ist keine Hexadezimalzahl.</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_results.cpp" line="49"/>
        <source>%1 The value is 0.</source>
        <translation>%1 Der Wert ist 0.</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_results.cpp" line="56"/>
        <source>%1 %2</source>
        <extracomment>A form&apos;s name, then that form&apos;s digits.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_results.cpp" line="60"/>
        <source>, </source>
        <extracomment>Between the two forms a commit announces.</extracomment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>HoverHelp</name>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="21"/>
        <source>big-endian</source>
        <translation>Big-Endian</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="22"/>
        <source>little-endian</source>
        <translation>Little-Endian</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="38"/>
        <source>minus %1</source>
        <extracomment>How a screen reader hears a negative reading or exponent.</extracomment>
        <translation>minus %1</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="47"/>
        <source>.</source>
        <extracomment>The decimal point of a reading such as 8.45 as a screen reader should hear it: the language&apos;s own separator (&quot;,&quot;) where its voice drops &quot;.&quot; or misreads it, or a word for it.</extracomment>
        <translation>,</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="65"/>
        <source>%1 with payload %2</source>
        <extracomment>How a screen reader hears a NaN: %1 is &quot;nan&quot;, %2 its payload&apos;s hexadecimal digits said one by one.</extracomment>
        <translation>%1 mit Nutzlast %2</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="75"/>
        <source>%1 times 10 to the power %2</source>
        <extracomment>How a screen reader hears a reading with an exponent: %1 times 10 to the power %2.</extracomment>
        <translation>%1 mal 10 hoch %2</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="104"/>
        <source>Click: selects digits %1 to %2 of the %3 field.
Double click: selects digits %4 to %5, the half that holds them.</source>
        <translation>Klick: wählt die Ziffern %1 bis %2 des %3-Felds aus.
Doppelklick: wählt die Ziffern %4 bis %5 aus, die Hälfte, die sie enthält.</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="121"/>
        <source>Digits %1 to %2: %3, the 16-bit %4 value %5; digits %6 to %7: %8, the 32-bit %4 value %9.</source>
        <extracomment>%3 and %8 are the digits as the field shows them, %5 and %9 what they hold as unsigned integers; %4 is the field&apos;s byte order.</extracomment>
        <translation>Ziffern %1 bis %2: %3, der 16-Bit-%4-Wert %5; Ziffern %6 bis %7: %8, der 32-Bit-%4-Wert %9.</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="136"/>
        <source>The 16-bit value in binary: %1; the 32-bit value read as binary32: %2.</source>
        <extracomment>%1 is the cell&apos;s 16-bit value in binary, %2 its half&apos;s 32-bit value read as an IEEE-754 binary32 floating-point number.</extracomment>
        <translation>Der 16-Bit-Wert binär: %1; der 32-Bit-Wert als binary32 gelesen: %2.</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="147"/>
        <source>Unsigned: %1; read as binary64: %2.</source>
        <extracomment>%1 is the value as an unsigned decimal, %2 its 64 bits read as an IEEE-754 binary64 floating-point number.</extracomment>
        <translation>Ohne Vorzeichen: %1; als binary64 gelesen: %2.</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="31"/>
        <source>A signed 64-bit integer in decimal, from -9223372036854775808 to 9223372036854775807; Enter shows it in both hexadecimal fields.
The minus sign cannot be typed: paste a negative number, or type it in hexadecimal (FFFFFFFFFFFFFFFF is -1).</source>
        <translation>Eine 64-Bit-Ganzzahl mit Vorzeichen, dezimal, von -9223372036854775808 bis 9223372036854775807; Enter zeigt sie in beiden Hexadezimalfeldern.
Das Minuszeichen lässt sich nicht tippen: eine negative Zahl einfügen oder hexadezimal eingeben (FFFFFFFFFFFFFFFF ist -1).</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="37"/>
        <source>Up to 16 hexadecimal digits (0-9, A-F), most significant byte first; Enter shows the value in decimal and little-endian.
A negative number starts with a digit from 8 to F: FFFFFFFFFFFFFFFF is -1.</source>
        <translation>Bis zu 16 Hexadezimalziffern (0-9, A-F), höchstwertiges Byte zuerst; Enter zeigt den Wert dezimal und als Little-Endian.
Eine negative Zahl beginnt mit einer Ziffer von 8 bis F: FFFFFFFFFFFFFFFF ist -1.</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="43"/>
        <source>Up to 16 hexadecimal digits (0-9, A-F), least significant byte first; Enter shows the value in decimal and big-endian.
FF00000000000000 is 255; FFFFFFFFFFFFFFFF is -1.</source>
        <translation>Bis zu 16 Hexadezimalziffern (0-9, A-F), niedrigstwertiges Byte zuerst; Enter zeigt den Wert dezimal und als Big-Endian.
FF00000000000000 ist 255; FFFFFFFFFFFFFFFF ist -1.</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="48"/>
        <source>Copies the whole big-endian field to the clipboard</source>
        <translation>Kopiert das ganze Big-Endian-Feld in die Zwischenablage</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="50"/>
        <source>Copies the digits selected in the big-endian field to the clipboard</source>
        <translation>Kopiert die im Big-Endian-Feld ausgewählten Ziffern in die Zwischenablage</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="54"/>
        <source>Copies the whole little-endian field to the clipboard</source>
        <translation>Kopiert das ganze Little-Endian-Feld in die Zwischenablage</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="57"/>
        <source>Copies the digits selected in the little-endian field to the clipboard</source>
        <translation>Kopiert die im Little-Endian-Feld ausgewählten Ziffern in die Zwischenablage</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="61"/>
        <source>Which field was typed in last: the arrow points down after typing in the decimal field, up after typing in a hexadecimal field</source>
        <translation>In welches Feld zuletzt getippt wurde: Der Pfeil zeigt nach Eingaben im Dezimalfeld nach unten, nach Eingaben in einem Hexadezimalfeld nach oben</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="66"/>
        <source>Shows or folds away the contact details</source>
        <translation>Zeigt die Kontaktdaten oder klappt sie ein</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="82"/>
        <source>Alt+R has a screen reader say the value converted last, unsigned and as binary64.</source>
        <translation>Mit Alt+R sagt ein Bildschirmleser den zuletzt umgerechneten Wert, ohne Vorzeichen und als binary64.</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="92"/>
        <source>Alt+1 to Alt+4 select a group of 4 digits and Alt+5, Alt+6 a half, as the cells do; Alt+C copies the field and Alt+S its selection, as the buttons do.</source>
        <translation>Alt+1 bis Alt+4 wählen eine Gruppe von 4 Ziffern aus und Alt+5, Alt+6 eine Hälfte, wie die Zellen; Alt+C kopiert das Feld und Alt+S seine Auswahl, wie die Knöpfe.</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="127"/>
        <source>Alt+P shows or hides the contact panel once its button shows.</source>
        <translation>Alt+P zeigt oder verbirgt den Kontaktbereich, sobald sein Knopf erscheint.</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="138"/>
        <source>Keys: Enter converts; Backspace and Delete erase. To paste, press the Menu key (or right-click), then Paste; Shift+Insert pastes too, Ctrl+Insert copies, Shift+Delete cuts. Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z do nothing here.</source>
        <translation>Tasten: Enter rechnet um; Rücktaste und Entf löschen. Zum Einfügen die Menütaste drücken (oder rechts klicken), dann Einfügen; auch Umschalt+Einfg fügt ein, Strg+Einfg kopiert, Umschalt+Entf schneidet aus. Strg+C, Strg+V, Strg+X und Strg+Z tun hier nichts.</translation>
    </message>
</context>
<context>
    <name>LauncherEntry</name>
    <message>
        <location filename="../../src/program/launcher_entry_texts.h" line="13"/>
        <source>Byteloom</source>
        <translation>Byteloom</translation>
    </message>
    <message>
        <location filename="../../src/program/launcher_entry_texts.h" line="14"/>
        <source>Integer Converter</source>
        <translation>Ganzzahl-Umrechner</translation>
    </message>
    <message>
        <location filename="../../src/program/launcher_entry_texts.h" line="15"/>
        <source>Convert 64-bit integers between decimal, big-endian and little-endian hexadecimal</source>
        <translation>64-Bit-Ganzzahlen zwischen dezimal und hexadezimal in Big-Endian und Little-Endian umrechnen</translation>
    </message>
    <message>
        <location filename="../../src/program/launcher_entry_texts.h" line="19"/>
        <source>hexadecimal;decimal;endian;byte order;integer;converter;</source>
        <translation>hexadezimal;dezimal;Endian;Byte-Reihenfolge;Bytereihenfolge;Ganzzahl;Umrechner;Konverter;</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <location filename="../../src/window/line_field/field_menu.cpp" line="15"/>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <location filename="../../src/window/line_field/field_menu.cpp" line="16"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location filename="../../src/window/line_field/field_menu.cpp" line="17"/>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
</context>
<context>
    <name>SpokenCommands</name>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="20"/>
        <source>digits %1 to %2 of %3: %4</source>
        <extracomment>%1 and %2 count the field&apos;s digits from 1; %3 is the field&apos;s byte order, %4 the digits said one by one.</extracomment>
        <translation>Ziffern %1 bis %2 in %3: %4</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="29"/>
        <source>nothing selected in %1</source>
        <translation>nichts ausgewählt in %1</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="37"/>
        <source>nothing copied: %1 is empty</source>
        <translation>nichts kopiert: %1 ist leer</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="40"/>
        <source>copied %1: %2</source>
        <translation>%1 kopiert: %2</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="46"/>
        <source>nothing copied: nothing is selected in %1</source>
        <translation>nichts kopiert: nichts ausgewählt in %1</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="51"/>
        <source>copied %1</source>
        <extracomment>%1 is what the selection&apos;s announcement says of its digits.</extracomment>
        <translation>kopiert: %1</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="58"/>
        <source>contact panel unfolded</source>
        <translation>Kontaktbereich ausgeklappt</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="59"/>
        <source>contact panel folded</source>
        <translation>Kontaktbereich eingeklappt</translation>
    </message>
</context>
<context>
    <name>SpokenDigits</name>
    <message numerus="yes">
        <location filename="../../src/window/spoken/spoken_digits.cpp" line="13"/>
        <source>%n zeros</source>
        <extracomment>A run of zeros said as a count, 4 to 16 of them.</extracomment>
        <translation>
            <numerusform>%n Null</numerusform>
            <numerusform>%n Nullen</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_digits.cpp" line="15"/>
        <source>, then </source>
        <extracomment>Between the zeros counted and the digits said one by one.</extracomment>
        <translation>, dann </translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_digits.cpp" line="20"/>
        <source>A</source>
        <extracomment>The hexadecimal letters (of A to F) that the language&apos;s voice reads as a word when another digit follows them, written together: each then takes a comma behind it. English reads a lone A as the article; Portuguese reads E as &quot;and&quot; (&quot;AE&quot;).</extracomment>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>SpokenTexts</name>
    <message>
        <location filename="../../src/window/layout/cell_table.h" line="31"/>
        <source>Digits 1 to 4 of the big-endian field</source>
        <translation>Ziffern 1 bis 4 des Big-Endian-Felds</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/cell_table.h" line="33"/>
        <source>Digits 5 to 8 of the big-endian field</source>
        <translation>Ziffern 5 bis 8 des Big-Endian-Felds</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/cell_table.h" line="35"/>
        <source>Digits 9 to 12 of the big-endian field</source>
        <translation>Ziffern 9 bis 12 des Big-Endian-Felds</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/cell_table.h" line="37"/>
        <source>Digits 13 to 16 of the big-endian field</source>
        <translation>Ziffern 13 bis 16 des Big-Endian-Felds</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/cell_table.h" line="39"/>
        <source>Digits 1 to 4 of the little-endian field</source>
        <translation>Ziffern 1 bis 4 des Little-Endian-Felds</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/cell_table.h" line="41"/>
        <source>Digits 5 to 8 of the little-endian field</source>
        <translation>Ziffern 5 bis 8 des Little-Endian-Felds</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/cell_table.h" line="43"/>
        <source>Digits 9 to 12 of the little-endian field</source>
        <translation>Ziffern 9 bis 12 des Little-Endian-Felds</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/cell_table.h" line="45"/>
        <source>Digits 13 to 16 of the little-endian field</source>
        <translation>Ziffern 13 bis 16 des Little-Endian-Felds</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="41"/>
        <location filename="../../src/window/spoken/spoken_texts.h" line="42"/>
        <source>Show contact panel</source>
        <translation>Kontaktbereich zeigen</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="43"/>
        <source>Hide contact panel</source>
        <translation>Kontaktbereich verbergen</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="51"/>
        <source>Last typed: decimal</source>
        <translation>Zuletzt getippt: dezimal</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="53"/>
        <source>Last typed: hexadecimal</source>
        <translation>Zuletzt getippt: hexadezimal</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="62"/>
        <source>Select half</source>
        <translation>Hälfte auswählen</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="64"/>
        <source>Selects these 4 digits in the field</source>
        <translation>Wählt diese 4 Ziffern im Feld aus</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="66"/>
        <source>Selects the 8 digits of the half that holds them</source>
        <translation>Wählt die 8 Ziffern ihrer Hälfte aus</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="70"/>
        <source>Decimal</source>
        <translation>Dezimal</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="72"/>
        <source>Signed 64-bit integer. F1 lists the keys.</source>
        <translation>Ganzzahl mit Vorzeichen. F1 nennt die Tasten.</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="74"/>
        <source>Hexadecimal, big-endian</source>
        <translation>Hexadezimal, Big-Endian</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="75"/>
        <source>Most significant byte first. F1 lists the keys.</source>
        <translation>Höchstwertiges Byte zuerst. F1 nennt die Tasten.</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="78"/>
        <source>Hexadecimal, little-endian</source>
        <translation>Hexadezimal, Little-Endian</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="79"/>
        <source>Least significant byte first. F1 lists the keys.</source>
        <translation>Niedrigstwertiges Byte zuerst. F1 nennt die Tasten.</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="82"/>
        <source>Copy big-endian hexadecimal</source>
        <translation>Big-Endian-Hexadezimal kopieren</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="83"/>
        <source>Copies the whole big-endian field to the clipboard</source>
        <translation>Kopiert das ganze Big-Endian-Feld in die Zwischenablage</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="86"/>
        <source>Copy big-endian selection</source>
        <translation>Big-Endian-Auswahl kopieren</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="87"/>
        <source>Copies the digits selected in the big-endian field</source>
        <translation>Kopiert die im Big-Endian-Feld ausgewählten Ziffern</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="90"/>
        <source>Copy little-endian hexadecimal</source>
        <translation>Little-Endian-Hexadezimal kopieren</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="91"/>
        <source>Copies the whole little-endian field to the clipboard</source>
        <translation>Kopiert das ganze Little-Endian-Feld in die Zwischenablage</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="94"/>
        <source>Copy little-endian selection</source>
        <translation>Little-Endian-Auswahl kopieren</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="95"/>
        <source>Copies the digits selected in the little-endian field</source>
        <translation>Kopiert die im Little-Endian-Feld ausgewählten Ziffern</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="99"/>
        <source>Shows or hides the contact details</source>
        <translation>Zeigt oder verbirgt die Kontaktdaten</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="102"/>
        <source>Which field was typed in last</source>
        <translation>In welches Feld zuletzt getippt wurde</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="104"/>
        <source>Contact details</source>
        <translation>Kontaktdaten</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="105"/>
        <source>Byteloom logo</source>
        <translation>Byteloom-Logo</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="107"/>
        <source>Web address</source>
        <translation>Webadresse</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="109"/>
        <source>Bytes at a glance</source>
        <translation>Bytes auf einen Blick</translation>
    </message>
</context>
<context>
    <name>byteloom::Application</name>
    <message>
        <location filename="../../src/window/application/application.cpp" line="40"/>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
</TS>
