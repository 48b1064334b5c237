<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AppStream</name>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="14"/>
        <source>Convert 64-bit integers between decimal and big- or little-endian hexadecimal</source>
        <translation>64ビット整数を10進数とビッグエンディアン、リトルエンディアンの16進数の間で変換</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="17"/>
        <source>Byteloom is a small converter for signed 64-bit integers. Type a value in decimal, in big-endian hexadecimal or in little-endian hexadecimal, press Enter, and the other two fields show the same value.</source>
        <translation>Byteloom は符号付き64ビット整数の小さな変換ツールです。10進数、ビッグエンディアンの16進数、リトルエンディアンの16進数のいずれかで値を入力して Enter を押すと、残りの2つのフィールドに同じ値が表示されます。</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="21"/>
        <source>Each field accepts only the characters of its notation</source>
        <translation>各フィールドはその表記の文字だけを受け付けます</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="22"/>
        <source>Coloured cells mark the 4-digit groups of the hexadecimal fields; a click selects a group</source>
        <translation>色付きのセルが16進数フィールドの4桁のグループを示し、クリックでグループを選択します</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="25"/>
        <source>Copy a whole hexadecimal field, or its selection, to the clipboard</source>
        <translation>16進数フィールドの全体、または選択部分をクリップボードにコピー</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="27"/>
        <source>A negative number is pasted into the decimal field, or typed in hexadecimal</source>
        <translation>負の数は10進数フィールドに貼り付けるか、16進数で入力します</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="30"/>
        <source>Tooltips, spoken names and messages in nine languages</source>
        <translation>ツールチップ、読み上げ名、メッセージは9か国語に対応</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="31"/>
        <source>The window at start</source>
        <translation>起動時のウィンドウ</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="32"/>
        <source>A value converted, the contact panel folded away</source>
        <translation>値を変換し、連絡先パネルを閉じたところ</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="33"/>
        <source>Under a dark desktop theme</source>
        <translation>ダークテーマのデスクトップで</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../../src/program/checked_output.cpp" line="50"/>
        <source>byteloom: the output could not be written</source>
        <translation>byteloom: 出力を書き込めませんでした</translation>
    </message>
    <message>
        <location filename="../../src/program/command_line.cpp" line="28"/>
        <source>Usage: byteloom [--print [OPTION]... [VALUE | -]... | --help | --help-all | --version]</source>
        <translation>使い方: byteloom [--print [OPTION]... [VALUE | -]... | --help | --help-all | --version]</translation>
    </message>
    <message>
        <location filename="../../src/program/command_line.cpp" line="46"/>
        <source>line %1: </source>
        <translation>%1 行目: </translation>
    </message>
    <message>
        <location filename="../../src/program/command_line.cpp" line="64"/>
        <source>standard input could not be read: %1</source>
        <translation>標準入力を読み込めませんでした: %1</translation>
    </message>
    <message>
        <location filename="../../src/program/help/help_text.cpp" line="18"/>
        <source>Signed 64-bit integers in decimal, big-endian and little-endian hexadecimal</source>
        <translation>10進数、ビッグエンディアンとリトルエンディアンの16進数で表す符号付き64ビット整数</translation>
    </message>
    <message>
        <location filename="../../src/program/platform/display_guard.cpp" line="37"/>
        <source>byteloom: no graphical display could be reached (tried %1).
Start Byteloom from a desktop session, or under Xvfb.
</source>
        <translation>byteloom: グラフィカルディスプレイに接続できません（%1 を試しました）。
デスクトップセッションから、または Xvfb の下で Byteloom を起動してください。
</translation>
    </message>
    <message>
        <location filename="../../src/program/print/command_options.h" line="72"/>
        <source>Print each value&apos;s decimal, big-endian and little-endian hexadecimal forms, one a line, and open no window. The values follow the option (or --print=VALUE); &quot;-&quot;, or no value with a pipe or file as standard input, reads one value a line from standard input. Values are read as the decimal field reads them: spaces, a sign, a $ or 0x prefix for hexadecimal. Put -- before a value that starts with a dash and a letter.</source>
        <translation>各値の10進数、ビッグエンディアンとリトルエンディアンの16進数の形を1行ずつ出力し、ウィンドウは開きません。値はオプションの後に続けます（または --print=VALUE）。「-」を指定するか、標準入力がパイプまたはファイルで値を指定しないと、標準入力から1行に1つずつ値を読み込みます。値は10進数フィールドと同じように読み込みます: 空白、符号、16進数を表す $ または 0x の接頭辞。ダッシュと英字で始まる値の前には -- を付けてください。</translation>
    </message>
    <message>
        <location filename="../../src/program/print/command_options.h" line="82"/>
        <source>Read the values in decimal (dec, the default), big-endian (be) or little-endian (le) hexadecimal. Hexadecimal may come with a 0x or $ prefix or an h suffix, as bytes parted by spaces, colons, commas, dashes or underscores (up to 8), as \x escapes or as a C array {0x34, 0x12}. Binary (bin) and octal (oct) are the whole pattern&apos;s digits, fewer widened with zeros in front. A floating-point value (float: binary16, binary32 or binary64 at --width 16, 32 or 64) is a decimal or C99 hexadecimal number (0.1, 0x1.8p1), inf, -inf, nan or nan(0x...), rounded to the nearest.</source>
        <translation>値を10進数（dec、既定）、ビッグエンディアン（be）またはリトルエンディアン（le）の16進数として読み込みます。16進数には 0x か $ の接頭辞または h の接尾辞を付けられ、空白、コロン、コンマ、ダッシュ、アンダースコアで区切ったバイト（8個まで）、\x エスケープ、C の配列 {0x34, 0x12} としても書けます。2進数（bin）と8進数（oct）はビットパターン全体の桁で、足りない桁は前に0を補います。浮動小数点数（float: --width 16、32、64でそれぞれ binary16、binary32、binary64）は10進数または C99 の16進数（0.1、0x1.8p1）、inf、-inf、nan、nan(0x...) で、最も近い値に丸めます。</translation>
    </message>
    <message>
        <location filename="../../src/program/print/command_options.h" line="94"/>
        <source>Read and print decimal as unsigned, from 0 to 18446744073709551615.</source>
        <translation>10進数を符号なしとして読み込み、出力します（0から18446744073709551615まで）。</translation>
    </message>
    <message>
        <location filename="../../src/program/print/command_options.h" line="99"/>
        <source>Read and print values of 8, 16, 32 or 64 bits (the default): decimal within the width&apos;s range, hexadecimal of 2, 4, 8 or 16 digits, its bytes reversed within the width for little-endian.</source>
        <translation>8、16、32、64ビット（既定）の値を読み込み、出力します: 10進数はその幅の範囲内、16進数は2、4、8、16桁で、リトルエンディアンではその幅の中でバイト順を逆にします。</translation>
    </message>
    <message>
        <location filename="../../src/program/print/command_options.h" line="105"/>
        <source>Print only this form; repeat it for more, printed in the order given. bin and oct write the width&apos;s whole pattern; float writes the shortest decimal that reads back to the same bits, a NaN as nan(0x...) with its payload.</source>
        <translation>この形だけを出力します。繰り返すと複数の形を指定した順に出力します。bin と oct はその幅のビットパターン全体を書き、float は読み戻すと同じビットになる最短の10進数を書きます。NaN はペイロード付きの nan(0x...) と書きます。</translation>
    </message>
    <message>
        <location filename="../../src/program/print/command_options.h" line="113"/>
        <source>Write hexadecimal as plain digits (the default), with a 0x prefix, as bytes parted by spaces, as a C array or as \x escapes. Binary takes plain or bytes (its bits grouped by bytes); octal and float take plain alone.</source>
        <translation>16進数を数字のみ（既定）、0x の接頭辞付き、空白で区切ったバイト、C の配列、\x エスケープのいずれかで書きます。2進数は plain か bytes（ビットをバイトごとにまとめる）、8進数と float は plain だけを受け付けます。</translation>
    </message>
    <message>
        <location filename="../../src/program/print/command_options.h" line="119"/>
        <source>Print one JSON object a value: &quot;input&quot; and the forms as strings, or &quot;error&quot; for a rejected value.</source>
        <translation>値ごとに JSON オブジェクトを1つ出力します: &quot;input&quot; と各形を文字列で、受け付けられない値には &quot;error&quot; を書きます。</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="39"/>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; は未知のオプションです。</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="41"/>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; の後の値が欠けています。</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="43"/>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; の後が予期せぬ値です。</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="45"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>余分な引数「%1」</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="48"/>
        <source>--%1 takes %3, not &apos;%2&apos;</source>
        <translation>--%1 に指定できるのは %3 で、「%2」ではありません</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="51"/>
        <source>--style %1 does not apply to %2, which takes %3</source>
        <translation>--style %1 は %2 には使えません。%2 に指定できるのは %3 です</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="52"/>
        <source>an 8-bit value has no floating-point form: float takes --width 16, 32 or 64</source>
        <translation>8ビットの値には浮動小数点数の形はありません: float には --width 16、32、64を指定します</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="55"/>
        <source>--%1 shapes what --print prints: give --print too</source>
        <translation>--%1 は --print が出力する内容を決めます: --print も指定してください</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="86"/>
        <source>it has no digits</source>
        <translation>数字がありません</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="88"/>
        <source>%1 is not a hexadecimal digit</source>
        <translation>%1 は16進数の数字ではありません</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="90"/>
        <source>it has more than 16 digits</source>
        <translation>16桁を超えています</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="92"/>
        <source>%1 does not make whole bytes (two digits a byte)</source>
        <translation>%1 はバイト単位になっていません（1バイトは2桁）</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="94"/>
        <source>it has more than 8 bytes, the last from %1 on</source>
        <translation>8バイトを超えています（超えた分は %1 から）</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="96"/>
        <source>the separator %1 differs from the one before</source>
        <translation>区切り文字 %1 が前のものと違います</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="98"/>
        <source>the separator %1 stands next to no byte</source>
        <translation>区切り文字 %1 の隣にバイトがありません</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="100"/>
        <source>its C array has no closing }</source>
        <translation>C の配列に閉じる } がありません</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="102"/>
        <source>the C array&apos;s element %1 does not start with 0x</source>
        <translation>C の配列の要素 %1 が 0x で始まっていません</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="104"/>
        <source>the C array&apos;s elements are not parted by commas</source>
        <translation>C の配列の要素がコンマで区切られていません</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="106"/>
        <source>%1 is not a \x escape</source>
        <translation>%1 は \x エスケープではありません</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="86"/>
        <source>%1 is not a decimal number</source>
        <translation>%1 は10進数ではありません</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="87"/>
        <source>%1 is too long: a line holds at most 1048576 bytes</source>
        <translation>%1 は長すぎます: 1行は1048576バイトまでです</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="92"/>
        <source>%1 is out of range: %2</source>
        <extracomment>%1 is the quoted text, %2 the range it lies beyond.</extracomment>
        <translation>%1 は範囲外です: %2</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="93"/>
        <source>an unsigned decimal number lies from 0 to 18446744073709551615, a hexadecimal one has up to 16 digits</source>
        <translation>符号なしの10進数は0から18446744073709551615まで、16進数は16桁までです</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="98"/>
        <source>%1 is not big-endian hexadecimal: %2</source>
        <translation>%1 はビッグエンディアンの16進数ではありません: %2</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="100"/>
        <source>%1 is not little-endian hexadecimal: %2</source>
        <translation>%1 はリトルエンディアンの16進数ではありません: %2</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="102"/>
        <source>%1 is not binary: %2</source>
        <translation>%1 は2進数ではありません: %2</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="103"/>
        <source>%1 is not octal: %2</source>
        <translation>%1 は8進数ではありません: %2</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="105"/>
        <source>%1 is not a floating-point number</source>
        <translation>%1 は浮動小数点数ではありません</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="109"/>
        <source>it does not fit in %1 bits</source>
        <translation>%1 ビットに収まりません</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="111"/>
        <source>it has more digits than %1 bits take</source>
        <translation>%1 ビットに収まる桁数を超えています</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="113"/>
        <source>%1 is not a binary digit</source>
        <translation>%1 は2進数の数字ではありません</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="115"/>
        <source>%1 is not an octal digit</source>
        <translation>%1 は8進数の数字ではありません</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="116"/>
        <source>rounded to %1 it would be infinite (write inf for an infinity)</source>
        <translation>%1 に丸めると無限大になります（無限大は inf と書きます）</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="119"/>
        <source>a NaN&apos;s payload lies from 0x1 to 0x%1</source>
        <extracomment>%1 is the largest payload in hexadecimal digits.</extracomment>
        <translation>NaN のペイロードは 0x1 から 0x%1 までです</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="122"/>
        <source>an 8-bit decimal number lies from -128 to 127</source>
        <translation>8ビットの10進数は -128から127までです</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="124"/>
        <source>a 16-bit decimal number lies from -32768 to 32767</source>
        <translation>16ビットの10進数は -32768から32767までです</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="126"/>
        <source>a 32-bit decimal number lies from -2147483648 to 2147483647</source>
        <translation>32ビットの10進数は -2147483648から2147483647までです</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="128"/>
        <source>an unsigned 8-bit decimal number lies from 0 to 255</source>
        <translation>符号なし8ビットの10進数は0から255までです</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="130"/>
        <source>an unsigned 16-bit decimal number lies from 0 to 65535</source>
        <translation>符号なし16ビットの10進数は0から65535までです</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="132"/>
        <source>an unsigned 32-bit decimal number lies from 0 to 4294967295</source>
        <translation>符号なし32ビットの10進数は0から4294967295までです</translation>
    </message>
    <message>
        <location filename="../../src/program/window_part/window_main.cpp" line="20"/>
        <source>byteloom: no graphical display found (DISPLAY and WAYLAND_DISPLAY are unset).
Start Byteloom from a desktop session, or under Xvfb.
</source>
        <translation>byteloom: グラフィカルディスプレイが見つかりません（DISPLAY と WAYLAND_DISPLAY が未設定です）。
デスクトップセッションから、または Xvfb の下で Byteloom を起動してください。
</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="65"/>
        <source>Keys in the window, %1</source>
        <translation>ウィンドウのキー、%1</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="68"/>
        <source>in a hexadecimal field:</source>
        <translation>16進数フィールドで:</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="69"/>
        <source>in any field:</source>
        <translation>どのフィールドでも:</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="78"/>
        <source>  Alt+R           a screen reader says the value converted last, unsigned
                  and as binary64</source>
        <translation>  Alt+R           最後に変換した値を符号なしと binary64 でスクリーンリーダーが
                  読み上げる</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="89"/>
        <source>  Alt+1 to Alt+4  select digits 1-4, 5-8, 9-12 or 13-16 (a click on a cell)</source>
        <translation>  Alt+1～Alt+4    1-4、5-8、9-12、13-16桁目を選択（セルのクリック）</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="107"/>
        <source>  Alt+5, Alt+6    select the first or second half (a double click on a cell)</source>
        <translation>  Alt+5、Alt+6    前半または後半を選択（セルのダブルクリック）</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="116"/>
        <source>  Alt+C, Alt+S    copy the whole field or its selection (the copy buttons)</source>
        <translation>  Alt+C、Alt+S    フィールド全体または選択部分をコピー（コピーボタン）</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="124"/>
        <source>  Alt+P           fold or unfold the contact panel once its button shows</source>
        <translation>  Alt+P           ボタンが出た後、連絡先パネルを閉じる、または開く</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="134"/>
        <source>  Menu, Paste     paste through the context menu (Menu key), also under a
                  screen reader that takes Insert</source>
        <translation>  Menu、貼り付け  コンテキストメニュー（Menu キー）から貼り付け。Insert を
                  使うスクリーンリーダーの下でも使える</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="147"/>
        <source>  Shift+Insert    paste</source>
        <translation>  Shift+Insert    貼り付け</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="154"/>
        <source>  F1              a screen reader says the keys the field takes</source>
        <translation>  F1              フィールドで使えるキーをスクリーンリーダーが読み上げる</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/number_range.h" line="17"/>
        <source>a decimal number lies from -9223372036854775808 to 9223372036854775807, a hexadecimal one has up to 16 digits</source>
        <extracomment>The range a number lies beyond, after &quot;out of range:&quot;, on the command line and in a field&apos;s note.</extracomment>
        <translation>10しんすうは -9223372036854775808から9223372036854775807まで、16しんすうは16けたまでです</translation>
    </message>
</context>
<context>
    <name>CommandLineOnly</name>
    <message>
        <location filename="../../src/program/help/help_text.cpp" line="25"/>
        <source>Usage: %1</source>
        <translation>使い方: %1</translation>
    </message>
    <message>
        <location filename="../../src/program/help/help_text.cpp" line="27"/>
        <source>[options]</source>
        <extracomment>Stands for the options in the usage line, after the program&apos;s name.</extracomment>
        <translation>[オプション]</translation>
    </message>
    <message>
        <location filename="../../src/program/help/help_text.cpp" line="28"/>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <location filename="../../src/program/help/help_text.cpp" line="30"/>
        <source>Displays help on commandline options.</source>
        <translation>コマンドラインオプションのヘルプを表示する。</translation>
    </message>
    <message>
        <location filename="../../src/program/help/help_text.cpp" line="32"/>
        <source>Displays help including Qt specific options.</source>
        <translation>Qt 固有のオプションを含むヘルプを表示する。</translation>
    </message>
    <message>
        <location filename="../../src/program/help/help_text.cpp" line="34"/>
        <source>Displays version information.</source>
        <translation>バージョン情報を表示する。</translation>
    </message>
    <message>
        <location filename="../../src/program/window_start.cpp" line="44"/>
        <source>byteloom: the window could not be started: %1</source>
        <translation>byteloom: ウィンドウを起動できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>FieldNotes</name>
    <message>
        <location filename="../../src/window/spoken/spoken_results.cpp" line="27"/>
        <source>big-endian</source>
        <translation>ビッグエンディアン</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_results.cpp" line="29"/>
        <source>little-endian</source>
        <translation>リトルエンディアン</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_results.cpp" line="33"/>
        <source>decimal</source>
        <translation>10しんすう</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_results.cpp" line="39"/>
        <source>The number is out of range: %1.</source>
        <extracomment>%1 is the range, as the command line says it too.</extracomment>
        <translation>すうちがはんいがいです：%1。</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_results.cpp" line="43"/>
        <source>The text is not a decimal number.</source>
        <translation>テキストは10しんすうではありません。</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_results.cpp" line="44"/>
        <source>The text is not a hexadecimal number.</source>
        <translation>テキストは16しんすうではありません。</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_results.cpp" line="49"/>
        <source>%1 The value is 0.</source>
        <translation>%1あたいは0です。</translation>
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
        <translation>、</translation>
    </message>
</context>
<context>
    <name>HoverHelp</name>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="21"/>
        <source>big-endian</source>
        <translation>ビッグエンディアン</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="22"/>
        <source>little-endian</source>
        <translation>リトルエンディアン</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="38"/>
        <source>minus %1</source>
        <extracomment>How a screen reader hears a negative reading or exponent.</extracomment>
        <translation>マイナス %1</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="47"/>
        <source>.</source>
        <extracomment>The decimal point of a reading such as 8.45 as a screen reader should hear it: the language&apos;s own separator (&quot;,&quot;) where its voice drops &quot;.&quot; or misreads it, or a word for it.</extracomment>
        <translation>てん</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="65"/>
        <source>%1 with payload %2</source>
        <extracomment>How a screen reader hears a NaN: %1 is &quot;nan&quot;, %2 its payload&apos;s hexadecimal digits said one by one.</extracomment>
        <translation>%1、ペイロード%2</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="75"/>
        <source>%1 times 10 to the power %2</source>
        <extracomment>How a screen reader hears a reading with an exponent: %1 times 10 to the power %2.</extracomment>
        <translation>%1かける10の%2じょう</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="104"/>
        <source>Click: selects digits %1 to %2 of the %3 field.
Double click: selects digits %4 to %5, the half that holds them.</source>
        <translation>クリック：%3フィールドの%1～%2桁目を選びます。
ダブルクリック：それを含む半分の%4～%5桁目を選びます。</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="121"/>
        <source>Digits %1 to %2: %3, the 16-bit %4 value %5; digits %6 to %7: %8, the 32-bit %4 value %9.</source>
        <extracomment>%3 and %8 are the digits as the field shows them, %5 and %9 what they hold as unsigned integers; %4 is the field&apos;s byte order.</extracomment>
        <translation>%1から%2けため：%3、%4の16ビットのあたいは%5。%6から%7けため：%8、%4の32ビットのあたいは%9。</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="136"/>
        <source>The 16-bit value in binary: %1; the 32-bit value read as binary32: %2.</source>
        <extracomment>%1 is the cell&apos;s 16-bit value in binary, %2 its half&apos;s 32-bit value read as an IEEE-754 binary32 floating-point number.</extracomment>
        <translation>16ビット値の2進数：%1。32ビット値を binary32 として読むと：%2。</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="147"/>
        <source>Unsigned: %1; read as binary64: %2.</source>
        <extracomment>%1 is the value as an unsigned decimal, %2 its 64 bits read as an IEEE-754 binary64 floating-point number.</extracomment>
        <translation>ふごうなし：%1。binary64 として：%2。</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="31"/>
        <source>A signed 64-bit integer in decimal, from -9223372036854775808 to 9223372036854775807; Enter shows it in both hexadecimal fields.
The minus sign cannot be typed: paste a negative number, or type it in hexadecimal (FFFFFFFFFFFFFFFF is -1).</source>
        <translation>10進数の符号付き64ビット整数（-9223372036854775808～9223372036854775807）。Enter で両方の16進数フィールドに表示します。
マイナス記号は入力できません。負の数を貼り付けるか、16進数で入力してください（FFFFFFFFFFFFFFFF は -1）。</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="37"/>
        <source>Up to 16 hexadecimal digits (0-9, A-F), most significant byte first; Enter shows the value in decimal and little-endian.
A negative number starts with a digit from 8 to F: FFFFFFFFFFFFFFFF is -1.</source>
        <translation>最大16桁の16進数（0-9、A-F）、上位バイトが先。Enter で値を10進数とリトルエンディアンで表示します。
負の数は8～F の数字で始まります：FFFFFFFFFFFFFFFF は -1。</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="43"/>
        <source>Up to 16 hexadecimal digits (0-9, A-F), least significant byte first; Enter shows the value in decimal and big-endian.
FF00000000000000 is 255; FFFFFFFFFFFFFFFF is -1.</source>
        <translation>最大16桁の16進数（0-9、A-F）、下位バイトが先。Enter で値を10進数とビッグエンディアンで表示します。
FF00000000000000 は255、FFFFFFFFFFFFFFFF は -1。</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="48"/>
        <source>Copies the whole big-endian field to the clipboard</source>
        <translation>ビッグエンディアンのフィールド全体をクリップボードにコピーします</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="50"/>
        <source>Copies the digits selected in the big-endian field to the clipboard</source>
        <translation>ビッグエンディアンのフィールドで選んだ桁をクリップボードにコピーします</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="54"/>
        <source>Copies the whole little-endian field to the clipboard</source>
        <translation>リトルエンディアンのフィールド全体をクリップボードにコピーします</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="57"/>
        <source>Copies the digits selected in the little-endian field to the clipboard</source>
        <translation>リトルエンディアンのフィールドで選んだ桁をクリップボードにコピーします</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="61"/>
        <source>Which field was typed in last: the arrow points down after typing in the decimal field, up after typing in a hexadecimal field</source>
        <translation>最後に入力したフィールド：10進数フィールドに入力すると矢印は下向き、16進数フィールドに入力すると上向きになります</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="66"/>
        <source>Shows or folds away the contact details</source>
        <translation>連絡先を表示したり閉じたりします</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="82"/>
        <source>Alt+R has a screen reader say the value converted last, unsigned and as binary64.</source>
        <translation>Alt+R で、さいごにへんかんしたあたいをスクリーンリーダーがよみあげます（ふごうなしと binary64）。</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="92"/>
        <source>Alt+1 to Alt+4 select a group of 4 digits and Alt+5, Alt+6 a half, as the cells do; Alt+C copies the field and Alt+S its selection, as the buttons do.</source>
        <translation>Alt+1 から Alt+4 で4けたのグループを、Alt+5、Alt+6 ではんぶんをえらびます（セルとおなじ）。Alt+C でフィールドぜんたいを、Alt+S でえらんだぶぶんをコピーします（ボタンとおなじ）。</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="127"/>
        <source>Alt+P shows or hides the contact panel once its button shows.</source>
        <translation>ボタンがでたあとは、Alt+P でれんらくさきパネルをひらいたり、とじたりします。</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="138"/>
        <source>Keys: Enter converts; Backspace and Delete erase. To paste, press the Menu key (or right-click), then Paste; Shift+Insert pastes too, Ctrl+Insert copies, Shift+Delete cuts. Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z do nothing here.</source>
        <translation>キー：Enter でへんかん、Backspace と Delete でけします。はりつけは、Menu キー（またはみぎクリック）のあと「はりつけ」。Shift+Insert でもはりつけ、Ctrl+Insert でコピー、Shift+Delete できりとり。Ctrl+C、Ctrl+V、Ctrl+X、Ctrl+Z はここではつかえません。</translation>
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
        <translation>整数変換ツール</translation>
    </message>
    <message>
        <location filename="../../src/program/launcher_entry_texts.h" line="15"/>
        <source>Convert 64-bit integers between decimal, big-endian and little-endian hexadecimal</source>
        <translation>64ビット整数を10進数、ビッグエンディアンとリトルエンディアンの16進数の間で変換</translation>
    </message>
    <message>
        <location filename="../../src/program/launcher_entry_texts.h" line="19"/>
        <source>hexadecimal;decimal;endian;byte order;integer;converter;</source>
        <translation>16進数;10進数;エンディアン;バイト順;バイトオーダー;整数;変換;</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <location filename="../../src/window/line_field/field_menu.cpp" line="15"/>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <location filename="../../src/window/line_field/field_menu.cpp" line="16"/>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <location filename="../../src/window/line_field/field_menu.cpp" line="17"/>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
</context>
<context>
    <name>SpokenCommands</name>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="20"/>
        <source>digits %1 to %2 of %3: %4</source>
        <extracomment>%1 and %2 count the field&apos;s digits from 1; %3 is the field&apos;s byte order, %4 the digits said one by one.</extracomment>
        <translation>%3の%1から%2けため：%4</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="29"/>
        <source>nothing selected in %1</source>
        <translation>%1ではえらばれていません</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="37"/>
        <source>nothing copied: %1 is empty</source>
        <translation>コピーしていません：%1はくうらんです</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="40"/>
        <source>copied %1: %2</source>
        <translation>%1をコピーしました：%2</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="46"/>
        <source>nothing copied: nothing is selected in %1</source>
        <translation>コピーしていません：%1ではえらばれていません</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="51"/>
        <source>copied %1</source>
        <extracomment>%1 is what the selection&apos;s announcement says of its digits.</extracomment>
        <translation>コピーしました、%1</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="58"/>
        <source>contact panel unfolded</source>
        <translation>れんらくさきパネルをひらきました</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="59"/>
        <source>contact panel folded</source>
        <translation>れんらくさきパネルをとじました</translation>
    </message>
</context>
<context>
    <name>SpokenDigits</name>
    <message numerus="yes">
        <location filename="../../src/window/spoken/spoken_digits.cpp" line="13"/>
        <source>%n zeros</source>
        <extracomment>A run of zeros said as a count, 4 to 16 of them.</extracomment>
        <translation>
            <numerusform>ゼロ%nこ</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_digits.cpp" line="15"/>
        <source>, then </source>
        <extracomment>Between the zeros counted and the digits said one by one.</extracomment>
        <translation>、つづいて </translation>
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
        <translation>ビッグエンディアンフィールドの1から4けため</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/cell_table.h" line="33"/>
        <source>Digits 5 to 8 of the big-endian field</source>
        <translation>ビッグエンディアンフィールドの5から8けため</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/cell_table.h" line="35"/>
        <source>Digits 9 to 12 of the big-endian field</source>
        <translation>ビッグエンディアンフィールドの9から12けため</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/cell_table.h" line="37"/>
        <source>Digits 13 to 16 of the big-endian field</source>
        <translation>ビッグエンディアンフィールドの13から16けため</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/cell_table.h" line="39"/>
        <source>Digits 1 to 4 of the little-endian field</source>
        <translation>リトルエンディアンフィールドの1から4けため</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/cell_table.h" line="41"/>
        <source>Digits 5 to 8 of the little-endian field</source>
        <translation>リトルエンディアンフィールドの5から8けため</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/cell_table.h" line="43"/>
        <source>Digits 9 to 12 of the little-endian field</source>
        <translation>リトルエンディアンフィールドの9から12けため</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/cell_table.h" line="45"/>
        <source>Digits 13 to 16 of the little-endian field</source>
        <translation>リトルエンディアンフィールドの13から16けため</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="41"/>
        <location filename="../../src/window/spoken/spoken_texts.h" line="42"/>
        <source>Show contact panel</source>
        <translation>れんらくさきパネルをひらく</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="43"/>
        <source>Hide contact panel</source>
        <translation>れんらくさきパネルをとじる</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="51"/>
        <source>Last typed: decimal</source>
        <translation>さいごのにゅうりょく：10しんすう</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="53"/>
        <source>Last typed: hexadecimal</source>
        <translation>さいごのにゅうりょく：16しんすう</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="62"/>
        <source>Select half</source>
        <translation>はんぶんをえらぶ</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="64"/>
        <source>Selects these 4 digits in the field</source>
        <translation>フィールドのこの4けたをえらびます</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="66"/>
        <source>Selects the 8 digits of the half that holds them</source>
        <translation>これをふくむはんぶんの8けたをえらびます</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="70"/>
        <source>Decimal</source>
        <translation>10しんすう</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="72"/>
        <source>Signed 64-bit integer. F1 lists the keys.</source>
        <translation>ふごうつきせいすう。F1 でキーいちらん。</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="74"/>
        <source>Hexadecimal, big-endian</source>
        <translation>16しんすう、ビッグエンディアン</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="75"/>
        <source>Most significant byte first. F1 lists the keys.</source>
        <translation>じょういバイトがさき。F1 でキーいちらん。</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="78"/>
        <source>Hexadecimal, little-endian</source>
        <translation>16しんすう、リトルエンディアン</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="79"/>
        <source>Least significant byte first. F1 lists the keys.</source>
        <translation>かいバイトがさき。F1 でキーいちらん。</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="82"/>
        <source>Copy big-endian hexadecimal</source>
        <translation>ビッグエンディアンの16しんすうをコピー</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="83"/>
        <source>Copies the whole big-endian field to the clipboard</source>
        <translation>ビッグエンディアンのフィールドぜんたいをクリップボードにコピーします</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="86"/>
        <source>Copy big-endian selection</source>
        <translation>ビッグエンディアンのえらんだぶぶんをコピー</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="87"/>
        <source>Copies the digits selected in the big-endian field</source>
        <translation>ビッグエンディアンのフィールドでえらんだけたをコピーします</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="90"/>
        <source>Copy little-endian hexadecimal</source>
        <translation>リトルエンディアンの16しんすうをコピー</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="91"/>
        <source>Copies the whole little-endian field to the clipboard</source>
        <translation>リトルエンディアンのフィールドぜんたいをクリップボードにコピーします</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="94"/>
        <source>Copy little-endian selection</source>
        <translation>リトルエンディアンのえらんだぶぶんをコピー</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="95"/>
        <source>Copies the digits selected in the little-endian field</source>
        <translation>リトルエンディアンのフィールドでえらんだけたをコピーします</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="99"/>
        <source>Shows or hides the contact details</source>
        <translation>れんらくさきをひらいたり、とじたりします</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="102"/>
        <source>Which field was typed in last</source>
        <translation>さいごににゅうりょくしたフィールド</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="104"/>
        <source>Contact details</source>
        <translation>れんらくさき</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="105"/>
        <source>Byteloom logo</source>
        <translation>Byteloom のロゴ</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="107"/>
        <source>Web address</source>
        <translation>ウェブアドレス</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="109"/>
        <source>Bytes at a glance</source>
        <translation>バイトがひとめでわかる</translation>
    </message>
</context>
<context>
    <name>byteloom::Application</name>
    <message>
        <location filename="../../src/window/application/application.cpp" line="40"/>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
</context>
</TS>
