<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AppStream</name>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="14"/>
        <source>Convert 64-bit integers between decimal and big- or little-endian hexadecimal</source>
        <translation>在十進位與大端序、小端序十六進位之間轉換 64 位元整數</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="17"/>
        <source>Byteloom is a small converter for signed 64-bit integers. Type a value in decimal, in big-endian hexadecimal or in little-endian hexadecimal, press Enter, and the other two fields show the same value.</source>
        <translation>Byteloom 是一個小巧的有號 64 位元整數轉換器。在十進位、大端序十六進位或小端序十六進位欄位中輸入一個值並按 Enter，另外兩個欄位即顯示同一個值。</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="21"/>
        <source>Each field accepts only the characters of its notation</source>
        <translation>每個欄位只接受其記數法的字元</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="22"/>
        <source>Coloured cells mark the 4-digit groups of the hexadecimal fields; a click selects a group</source>
        <translation>彩色色塊標出十六進位欄位的 4 位數字組，按一下即選取一組</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="25"/>
        <source>Copy a whole hexadecimal field, or its selection, to the clipboard</source>
        <translation>將整個十六進位欄位或其選取範圍複製到剪貼簿</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="27"/>
        <source>A negative number is pasted into the decimal field, or typed in hexadecimal</source>
        <translation>負數可貼上到十進位欄位，或以十六進位輸入</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="30"/>
        <source>Tooltips, spoken names and messages in nine languages</source>
        <translation>工具提示、朗讀名稱和訊息提供九種語言</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="31"/>
        <source>The window at start</source>
        <translation>啟動時的視窗</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="32"/>
        <source>A value converted, the contact panel folded away</source>
        <translation>轉換後的值，聯絡資訊面板已收合</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="33"/>
        <source>Under a dark desktop theme</source>
        <translation>深色桌面主題下</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../../src/program/checked_output.cpp" line="50"/>
        <source>byteloom: the output could not be written</source>
        <translation>byteloom: 無法寫入輸出</translation>
    </message>
    <message>
        <location filename="../../src/program/command_line.cpp" line="28"/>
        <source>Usage: byteloom [--print [OPTION]... [VALUE | -]... | --help | --help-all | --version]</source>
        <translation>用法：byteloom [--print [OPTION]... [VALUE | -]... | --help | --help-all | --version]</translation>
    </message>
    <message>
        <location filename="../../src/program/command_line.cpp" line="46"/>
        <source>line %1: </source>
        <translation>第 %1 行：</translation>
    </message>
    <message>
        <location filename="../../src/program/command_line.cpp" line="64"/>
        <source>standard input could not be read: %1</source>
        <translation>無法讀取標準輸入：%1</translation>
    </message>
    <message>
        <location filename="../../src/program/help/help_text.cpp" line="18"/>
        <source>Signed 64-bit integers in decimal, big-endian and little-endian hexadecimal</source>
        <translation>以十進位、大端序與小端序十六進位表示的有號 64 位元整數</translation>
    </message>
    <message>
        <location filename="../../src/program/platform/display_guard.cpp" line="37"/>
        <source>byteloom: no graphical display could be reached (tried %1).
Start Byteloom from a desktop session, or under Xvfb.
</source>
        <translation>byteloom: 無法連線到圖形顯示（嘗試了 %1）。
請在桌面工作階段中或在 Xvfb 下啟動 Byteloom。
</translation>
    </message>
    <message>
        <location filename="../../src/program/print/command_options.h" line="72"/>
        <source>Print each value&apos;s decimal, big-endian and little-endian hexadecimal forms, one a line, and open no window. The values follow the option (or --print=VALUE); &quot;-&quot;, or no value with a pipe or file as standard input, reads one value a line from standard input. Values are read as the decimal field reads them: spaces, a sign, a $ or 0x prefix for hexadecimal. Put -- before a value that starts with a dash and a letter.</source>
        <translation>印出每個值的十進位、大端序十六進位和小端序十六進位形式，每行一個，不開啟視窗。值接在選項之後（或寫作 --print=VALUE）；「-」，或標準輸入為管線或檔案時不給值，則從標準輸入每行讀取一個值。值按十進位欄位的讀法讀取：空格、正負號、表示十六進位的 $ 或 0x 前綴。以連字號加字母開頭的值，請在其前面加上 --。</translation>
    </message>
    <message>
        <location filename="../../src/program/print/command_options.h" line="82"/>
        <source>Read the values in decimal (dec, the default), big-endian (be) or little-endian (le) hexadecimal. Hexadecimal may come with a 0x or $ prefix or an h suffix, as bytes parted by spaces, colons, commas, dashes or underscores (up to 8), as \x escapes or as a C array {0x34, 0x12}. Binary (bin) and octal (oct) are the whole pattern&apos;s digits, fewer widened with zeros in front. A floating-point value (float: binary16, binary32 or binary64 at --width 16, 32 or 64) is a decimal or C99 hexadecimal number (0.1, 0x1.8p1), inf, -inf, nan or nan(0x...), rounded to the nearest.</source>
        <translation>按十進位（dec，預設）、大端序（be）或小端序（le）十六進位讀取值。十六進位可帶 0x 或 $ 前綴或 h 後綴，可寫成以空格、冒號、逗號、連字號或底線分隔的位元組（最多 8 個）、\x 跳脫序列或 C 陣列 {0x34, 0x12}。二進位（bin）和八進位（oct）是整個位元模式的數字，位數不足時在前面補零。浮點值（float：--width 16、32 或 64 時為 binary16、binary32 或 binary64）是十進位或 C99 十六進位數（0.1、0x1.8p1）、inf、-inf、nan 或 nan(0x...)，捨入到最接近的值。</translation>
    </message>
    <message>
        <location filename="../../src/program/print/command_options.h" line="94"/>
        <source>Read and print decimal as unsigned, from 0 to 18446744073709551615.</source>
        <translation>將十進位按無號數讀取和印出，範圍為 0 至 18446744073709551615。</translation>
    </message>
    <message>
        <location filename="../../src/program/print/command_options.h" line="99"/>
        <source>Read and print values of 8, 16, 32 or 64 bits (the default): decimal within the width&apos;s range, hexadecimal of 2, 4, 8 or 16 digits, its bytes reversed within the width for little-endian.</source>
        <translation>讀取和印出 8、16、32 或 64 位元（預設）的值：十進位須在該寬度的範圍內，十六進位為 2、4、8 或 16 位數，小端序時在該寬度內反轉位元組順序。</translation>
    </message>
    <message>
        <location filename="../../src/program/print/command_options.h" line="105"/>
        <source>Print only this form; repeat it for more, printed in the order given. bin and oct write the width&apos;s whole pattern; float writes the shortest decimal that reads back to the same bits, a NaN as nan(0x...) with its payload.</source>
        <translation>只印出此形式；重複此選項可印出多種，按給出的順序印出。bin 和 oct 寫出該寬度的整個位元模式；float 寫出讀回後位元相同的最短十進位數，NaN 寫成帶酬載的 nan(0x...)。</translation>
    </message>
    <message>
        <location filename="../../src/program/print/command_options.h" line="113"/>
        <source>Write hexadecimal as plain digits (the default), with a 0x prefix, as bytes parted by spaces, as a C array or as \x escapes. Binary takes plain or bytes (its bits grouped by bytes); octal and float take plain alone.</source>
        <translation>十六進位寫成純數字（預設）、帶 0x 前綴、以空格分隔的位元組、C 陣列或 \x 跳脫序列。二進位接受 plain 或 bytes（按位元組分組的位元）；八進位和 float 只接受 plain。</translation>
    </message>
    <message>
        <location filename="../../src/program/print/command_options.h" line="119"/>
        <source>Print one JSON object a value: &quot;input&quot; and the forms as strings, or &quot;error&quot; for a rejected value.</source>
        <translation>每個值印出一個 JSON 物件：「input」及各形式（均為字串），被拒絕的值則給出「error」。</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="39"/>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>未知選項「%1」。</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="41"/>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>缺少「%1」後的值。</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="43"/>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>「%1」後發現非預期的值。</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="45"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>多餘的引數「%1」</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="48"/>
        <source>--%1 takes %3, not &apos;%2&apos;</source>
        <translation>--%1 只接受 %3，而不是「%2」</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="51"/>
        <source>--style %1 does not apply to %2, which takes %3</source>
        <translation>--style %1 不適用於 %2，它只接受 %3</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="52"/>
        <source>an 8-bit value has no floating-point form: float takes --width 16, 32 or 64</source>
        <translation>8 位元的值沒有浮點形式：float 只接受 --width 16、32 或 64</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="55"/>
        <source>--%1 shapes what --print prints: give --print too</source>
        <translation>--%1 決定 --print 印出的內容：請同時給出 --print</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="86"/>
        <source>it has no digits</source>
        <translation>其中沒有數字</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="88"/>
        <source>%1 is not a hexadecimal digit</source>
        <translation>%1 不是十六進位數字</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="90"/>
        <source>it has more than 16 digits</source>
        <translation>其數字超過 16 位</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="92"/>
        <source>%1 does not make whole bytes (two digits a byte)</source>
        <translation>%1 不能構成完整的位元組（每位元組兩位數字）</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="94"/>
        <source>it has more than 8 bytes, the last from %1 on</source>
        <translation>其位元組超過 8 個，多出的從 %1 開始</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="96"/>
        <source>the separator %1 differs from the one before</source>
        <translation>分隔符號 %1 與前面的不同</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="98"/>
        <source>the separator %1 stands next to no byte</source>
        <translation>分隔符號 %1 旁邊沒有位元組</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="100"/>
        <source>its C array has no closing }</source>
        <translation>其 C 陣列缺少結尾的 }</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="102"/>
        <source>the C array&apos;s element %1 does not start with 0x</source>
        <translation>C 陣列的元素 %1 不以 0x 開頭</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="104"/>
        <source>the C array&apos;s elements are not parted by commas</source>
        <translation>C 陣列的元素沒有用逗號分隔</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="106"/>
        <source>%1 is not a \x escape</source>
        <translation>%1 不是 \x 跳脫序列</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="86"/>
        <source>%1 is not a decimal number</source>
        <translation>%1 不是十進位數</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="87"/>
        <source>%1 is too long: a line holds at most 1048576 bytes</source>
        <translation>%1 太長：一行最多 1048576 位元組</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="92"/>
        <source>%1 is out of range: %2</source>
        <extracomment>%1 is the quoted text, %2 the range it lies beyond.</extracomment>
        <translation>%1 超出範圍：%2</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="93"/>
        <source>an unsigned decimal number lies from 0 to 18446744073709551615, a hexadecimal one has up to 16 digits</source>
        <translation>無號十進位數須在 0 至 18446744073709551615 之間，十六進位數最多 16 位</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="98"/>
        <source>%1 is not big-endian hexadecimal: %2</source>
        <translation>%1 不是大端序十六進位：%2</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="100"/>
        <source>%1 is not little-endian hexadecimal: %2</source>
        <translation>%1 不是小端序十六進位：%2</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="102"/>
        <source>%1 is not binary: %2</source>
        <translation>%1 不是二進位：%2</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="103"/>
        <source>%1 is not octal: %2</source>
        <translation>%1 不是八進位：%2</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="105"/>
        <source>%1 is not a floating-point number</source>
        <translation>%1 不是浮點數</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="109"/>
        <source>it does not fit in %1 bits</source>
        <translation>它超出了 %1 位元</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="111"/>
        <source>it has more digits than %1 bits take</source>
        <translation>其數字多於 %1 位元所能容納的位數</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="113"/>
        <source>%1 is not a binary digit</source>
        <translation>%1 不是二進位數字</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="115"/>
        <source>%1 is not an octal digit</source>
        <translation>%1 不是八進位數字</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="116"/>
        <source>rounded to %1 it would be infinite (write inf for an infinity)</source>
        <translation>捨入為 %1 後將是無窮大（無窮大請寫 inf）</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="119"/>
        <source>a NaN&apos;s payload lies from 0x1 to 0x%1</source>
        <extracomment>%1 is the largest payload in hexadecimal digits.</extracomment>
        <translation>NaN 的酬載須在 0x1 至 0x%1 之間</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="122"/>
        <source>an 8-bit decimal number lies from -128 to 127</source>
        <translation>8 位元十進位數須在 -128 至 127 之間</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="124"/>
        <source>a 16-bit decimal number lies from -32768 to 32767</source>
        <translation>16 位元十進位數須在 -32768 至 32767 之間</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="126"/>
        <source>a 32-bit decimal number lies from -2147483648 to 2147483647</source>
        <translation>32 位元十進位數須在 -2147483648 至 2147483647 之間</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="128"/>
        <source>an unsigned 8-bit decimal number lies from 0 to 255</source>
        <translation>無號 8 位元十進位數須在 0 至 255 之間</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="130"/>
        <source>an unsigned 16-bit decimal number lies from 0 to 65535</source>
        <translation>無號 16 位元十進位數須在 0 至 65535 之間</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="132"/>
        <source>an unsigned 32-bit decimal number lies from 0 to 4294967295</source>
        <translation>無號 32 位元十進位數須在 0 至 4294967295 之間</translation>
    </message>
    <message>
        <location filename="../../src/program/window_part/window_main.cpp" line="20"/>
        <source>byteloom: no graphical display found (DISPLAY and WAYLAND_DISPLAY are unset).
Start Byteloom from a desktop session, or under Xvfb.
</source>
        <translation>byteloom: 找不到圖形顯示（DISPLAY 和 WAYLAND_DISPLAY 均未設定）。
請在桌面工作階段中或在 Xvfb 下啟動 Byteloom。
</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="65"/>
        <source>Keys in the window, %1</source>
        <translation>視窗中的按鍵，%1</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="68"/>
        <source>in a hexadecimal field:</source>
        <translation>在十六進位欄位中：</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="69"/>
        <source>in any field:</source>
        <translation>在任意欄位中：</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="78"/>
        <source>  Alt+R           a screen reader says the value converted last, unsigned
                  and as binary64</source>
        <translation>  Alt+R           螢幕閱讀器讀出上次轉換的值：無號數及 binary64 讀數</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="89"/>
        <source>  Alt+1 to Alt+4  select digits 1-4, 5-8, 9-12 or 13-16 (a click on a cell)</source>
        <translation>  Alt+1 至 Alt+4  選取第 1-4、5-8、9-12 或 13-16 位數字（相當於按一下色塊）</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="107"/>
        <source>  Alt+5, Alt+6    select the first or second half (a double click on a cell)</source>
        <translation>  Alt+5、Alt+6    選取前半段或後半段（相當於按兩下色塊）</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="116"/>
        <source>  Alt+C, Alt+S    copy the whole field or its selection (the copy buttons)</source>
        <translation>  Alt+C、Alt+S    複製整個欄位或其選取範圍（相當於複製按鈕）</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="124"/>
        <source>  Alt+P           fold or unfold the contact panel once its button shows</source>
        <translation>  Alt+P           聯絡資訊面板的按鈕出現後，收合或展開該面板</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="134"/>
        <source>  Menu, Paste     paste through the context menu (Menu key), also under a
                  screen reader that takes Insert</source>
        <translation>  選單鍵，貼上    用右鍵選單（選單鍵）中的「貼上」貼上，螢幕閱讀器
                  佔用插入鍵時也可用</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="147"/>
        <source>  Shift+Insert    paste</source>
        <translation>  Shift+插入      貼上</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="154"/>
        <source>  F1              a screen reader says the keys the field takes</source>
        <translation>  F1              螢幕閱讀器讀出該欄位可用的按鍵</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/number_range.h" line="17"/>
        <source>a decimal number lies from -9223372036854775808 to 9223372036854775807, a hexadecimal one has up to 16 digits</source>
        <extracomment>The range a number lies beyond, after &quot;out of range:&quot;, on the command line and in a field&apos;s note.</extracomment>
        <translation>十進位數須在 -9223372036854775808 至 9223372036854775807 之間，十六進位數最多 16 位</translation>
    </message>
</context>
<context>
    <name>CommandLineOnly</name>
    <message>
        <location filename="../../src/program/help/help_text.cpp" line="25"/>
        <source>Usage: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <location filename="../../src/program/help/help_text.cpp" line="27"/>
        <source>[options]</source>
        <extracomment>Stands for the options in the usage line, after the program&apos;s name.</extracomment>
        <translation>[選項]</translation>
    </message>
    <message>
        <location filename="../../src/program/help/help_text.cpp" line="28"/>
        <source>Options:</source>
        <translation>選項：</translation>
    </message>
    <message>
        <location filename="../../src/program/help/help_text.cpp" line="30"/>
        <source>Displays help on commandline options.</source>
        <translation>顯示指令列選項的說明。</translation>
    </message>
    <message>
        <location filename="../../src/program/help/help_text.cpp" line="32"/>
        <source>Displays help including Qt specific options.</source>
        <translation>顯示包含 Qt 特有選項的說明。</translation>
    </message>
    <message>
        <location filename="../../src/program/help/help_text.cpp" line="34"/>
        <source>Displays version information.</source>
        <translation>顯示版本資訊。</translation>
    </message>
    <message>
        <location filename="../../src/program/window_start.cpp" line="44"/>
        <source>byteloom: the window could not be started: %1</source>
        <translation>byteloom: 無法啟動視窗：%1</translation>
    </message>
</context>
<context>
    <name>FieldNotes</name>
    <message>
        <location filename="../../src/window/spoken/spoken_results.cpp" line="27"/>
        <source>big-endian</source>
        <translation>大端序</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_results.cpp" line="29"/>
        <source>little-endian</source>
        <translation>小端序</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_results.cpp" line="33"/>
        <source>decimal</source>
        <translation>十進位</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_results.cpp" line="39"/>
        <source>The number is out of range: %1.</source>
        <extracomment>%1 is the range, as the command line says it too.</extracomment>
        <translation>此數超出範圍：%1。</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_results.cpp" line="43"/>
        <source>The text is not a decimal number.</source>
        <translation>此文字不是十進位數。</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_results.cpp" line="44"/>
        <source>The text is not a hexadecimal number.</source>
        <translation>此文字不是十六進位數。</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_results.cpp" line="49"/>
        <source>%1 The value is 0.</source>
        <translation>%1數值為 0。</translation>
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
        <translation>，</translation>
    </message>
</context>
<context>
    <name>HoverHelp</name>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="21"/>
        <source>big-endian</source>
        <translation>大端序</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="22"/>
        <source>little-endian</source>
        <translation>小端序</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="38"/>
        <source>minus %1</source>
        <extracomment>How a screen reader hears a negative reading or exponent.</extracomment>
        <translation>負 %1</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="47"/>
        <source>.</source>
        <extracomment>The decimal point of a reading such as 8.45 as a screen reader should hear it: the language&apos;s own separator (&quot;,&quot;) where its voice drops &quot;.&quot; or misreads it, or a word for it.</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="65"/>
        <source>%1 with payload %2</source>
        <extracomment>How a screen reader hears a NaN: %1 is &quot;nan&quot;, %2 its payload&apos;s hexadecimal digits said one by one.</extracomment>
        <translation>%1，酬載為 %2</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="75"/>
        <source>%1 times 10 to the power %2</source>
        <extracomment>How a screen reader hears a reading with an exponent: %1 times 10 to the power %2.</extracomment>
        <translation>%1 乘以 10 的 %2 次方</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="104"/>
        <source>Click: selects digits %1 to %2 of the %3 field.
Double click: selects digits %4 to %5, the half that holds them.</source>
        <translation>按一下：選取%3欄位的第 %1 至 %2 位數字。
按兩下：選取包含它們的半段，即第 %4 至 %5 位。</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="121"/>
        <source>Digits %1 to %2: %3, the 16-bit %4 value %5; digits %6 to %7: %8, the 32-bit %4 value %9.</source>
        <extracomment>%3 and %8 are the digits as the field shows them, %5 and %9 what they hold as unsigned integers; %4 is the field&apos;s byte order.</extracomment>
        <translation>第 %1 至 %2 位：%3，按%4讀作 16 位元整數為 %5；第 %6 至 %7 位：%8，按%4讀作 32 位元整數為 %9。</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="136"/>
        <source>The 16-bit value in binary: %1; the 32-bit value read as binary32: %2.</source>
        <extracomment>%1 is the cell&apos;s 16-bit value in binary, %2 its half&apos;s 32-bit value read as an IEEE-754 binary32 floating-point number.</extracomment>
        <translation>16 位元整數的二進位：%1；32 位元整數按 binary32 讀作 %2。</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="147"/>
        <source>Unsigned: %1; read as binary64: %2.</source>
        <extracomment>%1 is the value as an unsigned decimal, %2 its 64 bits read as an IEEE-754 binary64 floating-point number.</extracomment>
        <translation>無號數：%1；按 binary64 讀作 %2。</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="31"/>
        <source>A signed 64-bit integer in decimal, from -9223372036854775808 to 9223372036854775807; Enter shows it in both hexadecimal fields.
The minus sign cannot be typed: paste a negative number, or type it in hexadecimal (FFFFFFFFFFFFFFFF is -1).</source>
        <translation>十進位的有號 64 位元整數，範圍 -9223372036854775808 至 9223372036854775807；按 Enter 在兩個十六進位欄位中顯示。
負號無法鍵入：請貼上負數，或以十六進位輸入（FFFFFFFFFFFFFFFF 即 -1）。</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="37"/>
        <source>Up to 16 hexadecimal digits (0-9, A-F), most significant byte first; Enter shows the value in decimal and little-endian.
A negative number starts with a digit from 8 to F: FFFFFFFFFFFFFFFF is -1.</source>
        <translation>最多 16 位十六進位數字（0-9、A-F），高位元組在前；按 Enter 以十進位和小端序形式顯示該值。
負數以 8 至 F 之間的數字開頭：FFFFFFFFFFFFFFFF 即 -1。</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="43"/>
        <source>Up to 16 hexadecimal digits (0-9, A-F), least significant byte first; Enter shows the value in decimal and big-endian.
FF00000000000000 is 255; FFFFFFFFFFFFFFFF is -1.</source>
        <translation>最多 16 位十六進位數字（0-9、A-F），低位元組在前；按 Enter 以十進位和大端序形式顯示該值。
FF00000000000000 即 255；FFFFFFFFFFFFFFFF 即 -1。</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="48"/>
        <source>Copies the whole big-endian field to the clipboard</source>
        <translation>將整個大端序欄位複製到剪貼簿</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="50"/>
        <source>Copies the digits selected in the big-endian field to the clipboard</source>
        <translation>將大端序欄位中選取的數字複製到剪貼簿</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="54"/>
        <source>Copies the whole little-endian field to the clipboard</source>
        <translation>將整個小端序欄位複製到剪貼簿</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="57"/>
        <source>Copies the digits selected in the little-endian field to the clipboard</source>
        <translation>將小端序欄位中選取的數字複製到剪貼簿</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="61"/>
        <source>Which field was typed in last: the arrow points down after typing in the decimal field, up after typing in a hexadecimal field</source>
        <translation>最後在哪個欄位中鍵入：在十進位欄位中鍵入後箭頭朝下，在十六進位欄位中鍵入後箭頭朝上</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="66"/>
        <source>Shows or folds away the contact details</source>
        <translation>顯示或收合聯絡資訊</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="82"/>
        <source>Alt+R has a screen reader say the value converted last, unsigned and as binary64.</source>
        <translation>Alt+R 讓螢幕閱讀器讀出上次轉換的值：無號數及 binary64 讀數。</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="92"/>
        <source>Alt+1 to Alt+4 select a group of 4 digits and Alt+5, Alt+6 a half, as the cells do; Alt+C copies the field and Alt+S its selection, as the buttons do.</source>
        <translation>Alt+1 至 Alt+4 選取一組 4 位數字，Alt+5、Alt+6 選取半段，與按一下色塊相同；Alt+C 複製整個欄位，Alt+S 複製選取範圍，與複製按鈕相同。</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="127"/>
        <source>Alt+P shows or hides the contact panel once its button shows.</source>
        <translation>聯絡資訊面板的按鈕出現後，Alt+P 顯示或隱藏該面板。</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="138"/>
        <source>Keys: Enter converts; Backspace and Delete erase. To paste, press the Menu key (or right-click), then Paste; Shift+Insert pastes too, Ctrl+Insert copies, Shift+Delete cuts. Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z do nothing here.</source>
        <translation>按鍵：Enter 轉換；Backspace 和刪除鍵清除。貼上時按選單鍵（或按一下右鍵），再選「貼上」；Shift+插入也可貼上，Ctrl+插入複製，Shift+刪除剪下。Ctrl+C、Ctrl+V、Ctrl+X 和 Ctrl+Z 在此不起作用。</translation>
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
        <translation>整數轉換器</translation>
    </message>
    <message>
        <location filename="../../src/program/launcher_entry_texts.h" line="15"/>
        <source>Convert 64-bit integers between decimal, big-endian and little-endian hexadecimal</source>
        <translation>在十進位、大端序與小端序十六進位之間轉換 64 位元整數</translation>
    </message>
    <message>
        <location filename="../../src/program/launcher_entry_texts.h" line="19"/>
        <source>hexadecimal;decimal;endian;byte order;integer;converter;</source>
        <translation>十六進位;十進位;端序;位元組順序;整數;轉換器;</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <location filename="../../src/window/line_field/field_menu.cpp" line="15"/>
        <source>Cu&amp;t</source>
        <translation>剪下(&amp;T)</translation>
    </message>
    <message>
        <location filename="../../src/window/line_field/field_menu.cpp" line="16"/>
        <source>&amp;Copy</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <location filename="../../src/window/line_field/field_menu.cpp" line="17"/>
        <source>&amp;Paste</source>
        <translation>貼上(&amp;P)</translation>
    </message>
</context>
<context>
    <name>SpokenCommands</name>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="20"/>
        <source>digits %1 to %2 of %3: %4</source>
        <extracomment>%1 and %2 count the field&apos;s digits from 1; %3 is the field&apos;s byte order, %4 the digits said one by one.</extracomment>
        <translation>%3第 %1 至 %2 位：%4</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="29"/>
        <source>nothing selected in %1</source>
        <translation>%1中未選取任何數字</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="37"/>
        <source>nothing copied: %1 is empty</source>
        <translation>未複製：%1為空</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="40"/>
        <source>copied %1: %2</source>
        <translation>已複製%1：%2</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="46"/>
        <source>nothing copied: nothing is selected in %1</source>
        <translation>未複製：%1中未選取任何數字</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="51"/>
        <source>copied %1</source>
        <extracomment>%1 is what the selection&apos;s announcement says of its digits.</extracomment>
        <translation>已複製%1</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="58"/>
        <source>contact panel unfolded</source>
        <translation>聯絡資訊面板已展開</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="59"/>
        <source>contact panel folded</source>
        <translation>聯絡資訊面板已收合</translation>
    </message>
</context>
<context>
    <name>SpokenDigits</name>
    <message numerus="yes">
        <location filename="../../src/window/spoken/spoken_digits.cpp" line="13"/>
        <source>%n zeros</source>
        <extracomment>A run of zeros said as a count, 4 to 16 of them.</extracomment>
        <translation>
            <numerusform>%n 個零</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_digits.cpp" line="15"/>
        <source>, then </source>
        <extracomment>Between the zeros counted and the digits said one by one.</extracomment>
        <translation>，然後 </translation>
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
        <translation>大端序欄位的第 1 至 4 位數字</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/cell_table.h" line="33"/>
        <source>Digits 5 to 8 of the big-endian field</source>
        <translation>大端序欄位的第 5 至 8 位數字</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/cell_table.h" line="35"/>
        <source>Digits 9 to 12 of the big-endian field</source>
        <translation>大端序欄位的第 9 至 12 位數字</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/cell_table.h" line="37"/>
        <source>Digits 13 to 16 of the big-endian field</source>
        <translation>大端序欄位的第 13 至 16 位數字</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/cell_table.h" line="39"/>
        <source>Digits 1 to 4 of the little-endian field</source>
        <translation>小端序欄位的第 1 至 4 位數字</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/cell_table.h" line="41"/>
        <source>Digits 5 to 8 of the little-endian field</source>
        <translation>小端序欄位的第 5 至 8 位數字</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/cell_table.h" line="43"/>
        <source>Digits 9 to 12 of the little-endian field</source>
        <translation>小端序欄位的第 9 至 12 位數字</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/cell_table.h" line="45"/>
        <source>Digits 13 to 16 of the little-endian field</source>
        <translation>小端序欄位的第 13 至 16 位數字</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="41"/>
        <location filename="../../src/window/spoken/spoken_texts.h" line="42"/>
        <source>Show contact panel</source>
        <translation>顯示聯絡資訊面板</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="43"/>
        <source>Hide contact panel</source>
        <translation>隱藏聯絡資訊面板</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="51"/>
        <source>Last typed: decimal</source>
        <translation>最後鍵入：十進位</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="53"/>
        <source>Last typed: hexadecimal</source>
        <translation>最後鍵入：十六進位</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="62"/>
        <source>Select half</source>
        <translation>選取半段</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="64"/>
        <source>Selects these 4 digits in the field</source>
        <translation>在欄位中選取這 4 位數字</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="66"/>
        <source>Selects the 8 digits of the half that holds them</source>
        <translation>選取包含它們的半段的 8 位數字</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="70"/>
        <source>Decimal</source>
        <translation>十進位</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="72"/>
        <source>Signed 64-bit integer. F1 lists the keys.</source>
        <translation>可為負數，F1 聽按鍵。</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="74"/>
        <source>Hexadecimal, big-endian</source>
        <translation>十六進位，大端序</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="75"/>
        <source>Most significant byte first. F1 lists the keys.</source>
        <translation>高位在前，F1 聽按鍵。</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="78"/>
        <source>Hexadecimal, little-endian</source>
        <translation>十六進位，小端序</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="79"/>
        <source>Least significant byte first. F1 lists the keys.</source>
        <translation>低位在前，F1 聽按鍵。</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="82"/>
        <source>Copy big-endian hexadecimal</source>
        <translation>複製大端序十六進位</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="83"/>
        <source>Copies the whole big-endian field to the clipboard</source>
        <translation>將整個大端序欄位複製到剪貼簿</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="86"/>
        <source>Copy big-endian selection</source>
        <translation>複製大端序選取範圍</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="87"/>
        <source>Copies the digits selected in the big-endian field</source>
        <translation>複製大端序欄位中選取的數字</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="90"/>
        <source>Copy little-endian hexadecimal</source>
        <translation>複製小端序十六進位</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="91"/>
        <source>Copies the whole little-endian field to the clipboard</source>
        <translation>將整個小端序欄位複製到剪貼簿</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="94"/>
        <source>Copy little-endian selection</source>
        <translation>複製小端序選取範圍</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="95"/>
        <source>Copies the digits selected in the little-endian field</source>
        <translation>複製小端序欄位中選取的數字</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="99"/>
        <source>Shows or hides the contact details</source>
        <translation>顯示或隱藏聯絡資訊</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="102"/>
        <source>Which field was typed in last</source>
        <translation>最後在哪個欄位中鍵入</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="104"/>
        <source>Contact details</source>
        <translation>聯絡資訊</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="105"/>
        <source>Byteloom logo</source>
        <translation>Byteloom 標誌</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="107"/>
        <source>Web address</source>
        <translation>網址</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="109"/>
        <source>Bytes at a glance</source>
        <translation>位元組一目了然</translation>
    </message>
</context>
<context>
    <name>byteloom::Application</name>
    <message>
        <location filename="../../src/window/application/application.cpp" line="40"/>
        <source>Unknown error</source>
        <translation>未知錯誤</translation>
    </message>
</context>
</TS>
