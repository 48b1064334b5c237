<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AppStream</name>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="14"/>
        <source>Convert 64-bit integers between decimal and big- or little-endian hexadecimal</source>
        <translation>Преобразование 64-битных целых чисел между десятичной и шестнадцатеричной записью big- или little-endian</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="17"/>
        <source>Byteloom is a small converter for signed 64-bit integers. Type a value in decimal, in big-endian hexadecimal or in little-endian hexadecimal, press Enter, and the other two fields show the same value.</source>
        <translation>Byteloom — небольшой конвертер 64-битных целых чисел со знаком. Введите значение в десятичной записи, в шестнадцатеричной big-endian или в шестнадцатеричной little-endian, нажмите Enter, и два других поля покажут то же значение.</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="21"/>
        <source>Each field accepts only the characters of its notation</source>
        <translation>Каждое поле принимает только символы своей записи</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="22"/>
        <source>Coloured cells mark the 4-digit groups of the hexadecimal fields; a click selects a group</source>
        <translation>Цветные ячейки отмечают группы по 4 цифры в шестнадцатеричных полях; щелчок выделяет группу</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="25"/>
        <source>Copy a whole hexadecimal field, or its selection, to the clipboard</source>
        <translation>Копирование шестнадцатеричного поля целиком или его выделенной части в буфер обмена</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="27"/>
        <source>A negative number is pasted into the decimal field, or typed in hexadecimal</source>
        <translation>Отрицательное число можно вставить в десятичное поле или ввести в шестнадцатеричном виде</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="30"/>
        <source>Tooltips, spoken names and messages in nine languages</source>
        <translation>Всплывающие подсказки, озвучиваемые названия и сообщения на девяти языках</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="31"/>
        <source>The window at start</source>
        <translation>Окно при запуске</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="32"/>
        <source>A value converted, the contact panel folded away</source>
        <translation>Значение преобразовано, панель контактов свёрнута</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="33"/>
        <source>Under a dark desktop theme</source>
        <translation>В тёмной теме рабочего стола</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../../src/program/checked_output.cpp" line="50"/>
        <source>byteloom: the output could not be written</source>
        <translation>byteloom: не удалось записать вывод</translation>
    </message>
    <message>
        <location filename="../../src/program/command_line.cpp" line="28"/>
        <source>Usage: byteloom [--print [OPTION]... [VALUE | -]... | --help | --help-all | --version]</source>
        <translation>Использование: byteloom [--print [OPTION]... [VALUE | -]... | --help | --help-all | --version]</translation>
    </message>
    <message>
        <location filename="../../src/program/command_line.cpp" line="46"/>
        <source>line %1: </source>
        <translation>строка %1: </translation>
    </message>
    <message>
        <location filename="../../src/program/command_line.cpp" line="64"/>
        <source>standard input could not be read: %1</source>
        <translation>не удалось прочитать стандартный ввод: %1</translation>
    </message>
    <message>
        <location filename="../../src/program/help/help_text.cpp" line="18"/>
        <source>Signed 64-bit integers in decimal, big-endian and little-endian hexadecimal</source>
        <translation>64-битные целые со знаком: десятичные и шестнадцатеричные big- и little-endian</translation>
    </message>
    <message>
        <location filename="../../src/program/platform/display_guard.cpp" line="37"/>
        <source>byteloom: no graphical display could be reached (tried %1).
Start Byteloom from a desktop session, or under Xvfb.
</source>
        <translation>byteloom: не удалось подключиться к графическому дисплею (испробовано: %1).
Запустите Byteloom в сеансе рабочего стола или под Xvfb.
</translation>
    </message>
    <message>
        <location filename="../../src/program/print/command_options.h" line="72"/>
        <source>Print each value&apos;s decimal, big-endian and little-endian hexadecimal forms, one a line, and open no window. The values follow the option (or --print=VALUE); &quot;-&quot;, or no value with a pipe or file as standard input, reads one value a line from standard input. Values are read as the decimal field reads them: spaces, a sign, a $ or 0x prefix for hexadecimal. Put -- before a value that starts with a dash and a letter.</source>
        <translation>Вывести для каждого значения его десятичную и шестнадцатеричную формы big-endian и little-endian, по одной в строке, не открывая окна. Значения следуют за параметром (или --print=VALUE); «-», или отсутствие значений, когда стандартный ввод — канал или файл, читает со стандартного ввода по одному значению в строке. Значения читаются так же, как их читает десятичное поле: пробелы, знак, префикс $ или 0x для шестнадцатеричных. Перед значением, которое начинается с дефиса и буквы, поставьте --.</translation>
    </message>
    <message>
        <location filename="../../src/program/print/command_options.h" line="82"/>
        <source>Read the values in decimal (dec, the default), big-endian (be) or little-endian (le) hexadecimal. Hexadecimal may come with a 0x or $ prefix or an h suffix, as bytes parted by spaces, colons, commas, dashes or underscores (up to 8), as \x escapes or as a C array {0x34, 0x12}. Binary (bin) and octal (oct) are the whole pattern&apos;s digits, fewer widened with zeros in front. A floating-point value (float: binary16, binary32 or binary64 at --width 16, 32 or 64) is a decimal or C99 hexadecimal number (0.1, 0x1.8p1), inf, -inf, nan or nan(0x...), rounded to the nearest.</source>
        <translation>Читать значения в десятичной записи (dec, по умолчанию) или в шестнадцатеричной big-endian (be) или little-endian (le). Шестнадцатеричное значение может иметь префикс 0x или $ или суффикс h, быть записано байтами через пробелы, двоеточия, запятые, дефисы или подчёркивания (до 8), escape-последовательностями \x или массивом C {0x34, 0x12}. Двоичное (bin) и восьмеричное (oct) значения — это цифры всего битового шаблона; если их меньше, спереди добавляются нули. Значение с плавающей точкой (float: binary16, binary32 или binary64 при --width 16, 32 или 64) — это десятичное или шестнадцатеричное число C99 (0.1, 0x1.8p1), inf, -inf, nan или nan(0x...), округлённое до ближайшего.</translation>
    </message>
    <message>
        <location filename="../../src/program/print/command_options.h" line="94"/>
        <source>Read and print decimal as unsigned, from 0 to 18446744073709551615.</source>
        <translation>Читать и выводить десятичные числа как беззнаковые, от 0 до 18446744073709551615.</translation>
    </message>
    <message>
        <location filename="../../src/program/print/command_options.h" line="99"/>
        <source>Read and print values of 8, 16, 32 or 64 bits (the default): decimal within the width&apos;s range, hexadecimal of 2, 4, 8 or 16 digits, its bytes reversed within the width for little-endian.</source>
        <translation>Читать и выводить 8-, 16-, 32- или 64-битные (по умолчанию) значения: десятичные — в диапазоне этой ширины, шестнадцатеричные — из 2, 4, 8 или 16 цифр, для little-endian с обратным порядком байтов в пределах ширины.</translation>
    </message>
    <message>
        <location filename="../../src/program/print/command_options.h" line="105"/>
        <source>Print only this form; repeat it for more, printed in the order given. bin and oct write the width&apos;s whole pattern; float writes the shortest decimal that reads back to the same bits, a NaN as nan(0x...) with its payload.</source>
        <translation>Выводить только эту форму; повторите параметр для нескольких форм, они выводятся в заданном порядке. bin и oct выводят весь битовый шаблон ширины; float выводит кратчайшее десятичное число, которое читается обратно в те же биты, а NaN — как nan(0x...) с полезной нагрузкой.</translation>
    </message>
    <message>
        <location filename="../../src/program/print/command_options.h" line="113"/>
        <source>Write hexadecimal as plain digits (the default), with a 0x prefix, as bytes parted by spaces, as a C array or as \x escapes. Binary takes plain or bytes (its bits grouped by bytes); octal and float take plain alone.</source>
        <translation>Записывать шестнадцатеричные числа простыми цифрами (по умолчанию), с префиксом 0x, байтами через пробел, массивом C или escape-последовательностями \x. Двоичная запись принимает plain или bytes (биты, сгруппированные по байтам); восьмеричная и float — только plain.</translation>
    </message>
    <message>
        <location filename="../../src/program/print/command_options.h" line="119"/>
        <source>Print one JSON object a value: &quot;input&quot; and the forms as strings, or &quot;error&quot; for a rejected value.</source>
        <translation>Выводить по одному объекту JSON на значение: «input» и формы в виде строк или «error» для отклонённого значения.</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="39"/>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Неизвестный параметр «%1».</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="41"/>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Отсутствует значение после «%1».</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="43"/>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Неожиданное значение после «%1».</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="45"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>лишний аргумент «%1»</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="48"/>
        <source>--%1 takes %3, not &apos;%2&apos;</source>
        <translation>--%1 принимает %3, а не «%2»</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="51"/>
        <source>--style %1 does not apply to %2, which takes %3</source>
        <translation>--style %1 не применяется к %2, который принимает %3</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="52"/>
        <source>an 8-bit value has no floating-point form: float takes --width 16, 32 or 64</source>
        <translation>у 8-битного значения нет формы с плавающей точкой: float принимает --width 16, 32 или 64</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="55"/>
        <source>--%1 shapes what --print prints: give --print too</source>
        <translation>--%1 влияет на то, что выводит --print: укажите и --print</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="86"/>
        <source>it has no digits</source>
        <translation>в нём нет цифр</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="88"/>
        <source>%1 is not a hexadecimal digit</source>
        <translation>%1 — не шестнадцатеричная цифра</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="90"/>
        <source>it has more than 16 digits</source>
        <translation>в нём больше 16 цифр</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="92"/>
        <source>%1 does not make whole bytes (two digits a byte)</source>
        <translation>%1 не составляет целых байтов (по две цифры на байт)</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="94"/>
        <source>it has more than 8 bytes, the last from %1 on</source>
        <translation>в нём больше 8 байтов, лишние начинаются с %1</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="96"/>
        <source>the separator %1 differs from the one before</source>
        <translation>разделитель %1 отличается от предыдущего</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="98"/>
        <source>the separator %1 stands next to no byte</source>
        <translation>рядом с разделителем %1 нет байта</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="100"/>
        <source>its C array has no closing }</source>
        <translation>в его массиве C нет закрывающей }</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="102"/>
        <source>the C array&apos;s element %1 does not start with 0x</source>
        <translation>элемент массива C %1 не начинается с 0x</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="104"/>
        <source>the C array&apos;s elements are not parted by commas</source>
        <translation>элементы массива C не разделены запятыми</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="106"/>
        <source>%1 is not a \x escape</source>
        <translation>%1 — не escape-последовательность \x</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="86"/>
        <source>%1 is not a decimal number</source>
        <translation>%1 — не десятичное число</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="87"/>
        <source>%1 is too long: a line holds at most 1048576 bytes</source>
        <translation>%1: слишком длинная строка, допускается не более 1048576 байт</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="92"/>
        <source>%1 is out of range: %2</source>
        <extracomment>%1 is the quoted text, %2 the range it lies beyond.</extracomment>
        <translation>%1 вне диапазона: %2</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="93"/>
        <source>an unsigned decimal number lies from 0 to 18446744073709551615, a hexadecimal one has up to 16 digits</source>
        <translation>беззнаковое десятичное число — от 0 до 18446744073709551615, шестнадцатеричное — не более 16 цифр</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="98"/>
        <source>%1 is not big-endian hexadecimal: %2</source>
        <translation>%1 — не шестнадцатеричное число big-endian: %2</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="100"/>
        <source>%1 is not little-endian hexadecimal: %2</source>
        <translation>%1 — не шестнадцатеричное число little-endian: %2</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="102"/>
        <source>%1 is not binary: %2</source>
        <translation>%1 — не двоичное число: %2</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="103"/>
        <source>%1 is not octal: %2</source>
        <translation>%1 — не восьмеричное число: %2</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="105"/>
        <source>%1 is not a floating-point number</source>
        <translation>%1 — не число с плавающей точкой</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="109"/>
        <source>it does not fit in %1 bits</source>
        <translation>оно не умещается в %1-битное значение</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="111"/>
        <source>it has more digits than %1 bits take</source>
        <translation>в нём больше цифр, чем вмещает %1-битное значение</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="113"/>
        <source>%1 is not a binary digit</source>
        <translation>%1 — не двоичная цифра</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="115"/>
        <source>%1 is not an octal digit</source>
        <translation>%1 — не восьмеричная цифра</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="116"/>
        <source>rounded to %1 it would be infinite (write inf for an infinity)</source>
        <translation>при округлении до %1 получится бесконечность (бесконечность записывается как inf)</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="119"/>
        <source>a NaN&apos;s payload lies from 0x1 to 0x%1</source>
        <extracomment>%1 is the largest payload in hexadecimal digits.</extracomment>
        <translation>полезная нагрузка NaN — от 0x1 до 0x%1</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="122"/>
        <source>an 8-bit decimal number lies from -128 to 127</source>
        <translation>8-битное десятичное число — от -128 до 127</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="124"/>
        <source>a 16-bit decimal number lies from -32768 to 32767</source>
        <translation>16-битное десятичное число — от -32768 до 32767</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="126"/>
        <source>a 32-bit decimal number lies from -2147483648 to 2147483647</source>
        <translation>32-битное десятичное число — от -2147483648 до 2147483647</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="128"/>
        <source>an unsigned 8-bit decimal number lies from 0 to 255</source>
        <translation>беззнаковое 8-битное десятичное число — от 0 до 255</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="130"/>
        <source>an unsigned 16-bit decimal number lies from 0 to 65535</source>
        <translation>беззнаковое 16-битное десятичное число — от 0 до 65535</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="132"/>
        <source>an unsigned 32-bit decimal number lies from 0 to 4294967295</source>
        <translation>беззнаковое 32-битное десятичное число — от 0 до 4294967295</translation>
    </message>
    <message>
        <location filename="../../src/program/window_part/window_main.cpp" line="20"/>
        <source>byteloom: no graphical display found (DISPLAY and WAYLAND_DISPLAY are unset).
Start Byteloom from a desktop session, or under Xvfb.
</source>
        <translation>byteloom: графический дисплей не найден (DISPLAY и WAYLAND_DISPLAY не заданы).
Запустите Byteloom в сеансе рабочего стола или под Xvfb.
</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="65"/>
        <source>Keys in the window, %1</source>
        <translation>Клавиши в окне, %1</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="68"/>
        <source>in a hexadecimal field:</source>
        <translation>в шестнадцатеричном поле:</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="69"/>
        <source>in any field:</source>
        <translation>в любом поле:</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="78"/>
        <source>  Alt+R           a screen reader says the value converted last, unsigned
                  and as binary64</source>
        <translation>  Alt+R           экранный диктор читает последнее преобразованное значение:
                  без знака и как binary64</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="89"/>
        <source>  Alt+1 to Alt+4  select digits 1-4, 5-8, 9-12 or 13-16 (a click on a cell)</source>
        <translation>  Alt+1 – Alt+4   выделить цифры 1-4, 5-8, 9-12 или 13-16 (щелчок по ячейке)</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="107"/>
        <source>  Alt+5, Alt+6    select the first or second half (a double click on a cell)</source>
        <translation>  Alt+5, Alt+6    выделить первую или вторую половину (двойной щелчок
                  по ячейке)</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="116"/>
        <source>  Alt+C, Alt+S    copy the whole field or its selection (the copy buttons)</source>
        <translation>  Alt+C, Alt+S    копировать всё поле или выделенное (кнопки копирования)</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="124"/>
        <source>  Alt+P           fold or unfold the contact panel once its button shows</source>
        <translation>  Alt+P           свернуть или развернуть панель контактов, когда видна
                  её кнопка</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="134"/>
        <source>  Menu, Paste     paste through the context menu (Menu key), also under a
                  screen reader that takes Insert</source>
        <translation>  Menu, Вставить  вставить через контекстное меню (клавиша Menu), также когда
                  экранный диктор занимает Insert</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="147"/>
        <source>  Shift+Insert    paste</source>
        <translation>  Shift+Insert    вставить</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="154"/>
        <source>  F1              a screen reader says the keys the field takes</source>
        <translation>  F1              экранный диктор называет клавиши этого поля</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/number_range.h" line="17"/>
        <source>a decimal number lies from -9223372036854775808 to 9223372036854775807, a hexadecimal one has up to 16 digits</source>
        <extracomment>The range a number lies beyond, after &quot;out of range:&quot;, on the command line and in a field&apos;s note.</extracomment>
        <translation>десятичное число — от -9223372036854775808 до 9223372036854775807, шестнадцатеричное — не более 16 цифр</translation>
    </message>
</context>
<context>
    <name>CommandLineOnly</name>
    <message>
        <location filename="../../src/program/help/help_text.cpp" line="25"/>
        <source>Usage: %1</source>
        <translation>Использование: %1</translation>
    </message>
    <message>
        <location filename="../../src/program/help/help_text.cpp" line="27"/>
        <source>[options]</source>
        <extracomment>Stands for the options in the usage line, after the program&apos;s name.</extracomment>
        <translation>[параметры]</translation>
    </message>
    <message>
        <location filename="../../src/program/help/help_text.cpp" line="28"/>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <location filename="../../src/program/help/help_text.cpp" line="30"/>
        <source>Displays help on commandline options.</source>
        <translation>Вывод справки по параметрам командной строки.</translation>
    </message>
    <message>
        <location filename="../../src/program/help/help_text.cpp" line="32"/>
        <source>Displays help including Qt specific options.</source>
        <translation>Вывод справки с особыми параметрами Qt.</translation>
    </message>
    <message>
        <location filename="../../src/program/help/help_text.cpp" line="34"/>
        <source>Displays version information.</source>
        <translation>Показать сведения о версии.</translation>
    </message>
    <message>
        <location filename="../../src/program/window_start.cpp" line="44"/>
        <source>byteloom: the window could not be started: %1</source>
        <translation>byteloom: не удалось запустить окно: %1</translation>
    </message>
</context>
<context>
    <name>FieldNotes</name>
    <message>
        <location filename="../../src/window/spoken/spoken_results.cpp" line="27"/>
        <source>big-endian</source>
        <translation>big-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_results.cpp" line="29"/>
        <source>little-endian</source>
        <translation>little-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_results.cpp" line="33"/>
        <source>decimal</source>
        <translation>десятичное</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_results.cpp" line="39"/>
        <source>The number is out of range: %1.</source>
        <extracomment>%1 is the range, as the command line says it too.</extracomment>
        <translation>Число вне диапазона: %1.</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_results.cpp" line="43"/>
        <source>The text is not a decimal number.</source>
        <translation>Текст не является десятичным числом.</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_results.cpp" line="44"/>
        <source>The text is not a hexadecimal number.</source>
        <translation>Текст не является шестнадцатеричным числом.</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_results.cpp" line="49"/>
        <source>%1 The value is 0.</source>
        <translation>%1 Значение равно 0.</translation>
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
        <translation>big-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="22"/>
        <source>little-endian</source>
        <translation>little-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="38"/>
        <source>minus %1</source>
        <extracomment>How a screen reader hears a negative reading or exponent.</extracomment>
        <translation>минус %1</translation>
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
        <translation>%1 с полезной нагрузкой %2</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="75"/>
        <source>%1 times 10 to the power %2</source>
        <extracomment>How a screen reader hears a reading with an exponent: %1 times 10 to the power %2.</extracomment>
        <translation>%1 умножить на 10 в степени %2</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="104"/>
        <source>Click: selects digits %1 to %2 of the %3 field.
Double click: selects digits %4 to %5, the half that holds them.</source>
        <translation>Щелчок: выделяет цифры с %1 по %2 в поле %3.
Двойной щелчок: выделяет их половину, цифры с %4 по %5.</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="121"/>
        <source>Digits %1 to %2: %3, the 16-bit %4 value %5; digits %6 to %7: %8, the 32-bit %4 value %9.</source>
        <extracomment>%3 and %8 are the digits as the field shows them, %5 and %9 what they hold as unsigned integers; %4 is the field&apos;s byte order.</extracomment>
        <translation>Цифры с %1 по %2: %3, 16-битное значение %4 %5; цифры с %6 по %7: %8, 32-битное значение %4 %9.</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="136"/>
        <source>The 16-bit value in binary: %1; the 32-bit value read as binary32: %2.</source>
        <extracomment>%1 is the cell&apos;s 16-bit value in binary, %2 its half&apos;s 32-bit value read as an IEEE-754 binary32 floating-point number.</extracomment>
        <translation>16-битное значение в двоичном виде: %1; 32-битное значение как binary32: %2.</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="147"/>
        <source>Unsigned: %1; read as binary64: %2.</source>
        <extracomment>%1 is the value as an unsigned decimal, %2 its 64 bits read as an IEEE-754 binary64 floating-point number.</extracomment>
        <translation>Без знака: %1; как binary64: %2.</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="31"/>
        <source>A signed 64-bit integer in decimal, from -9223372036854775808 to 9223372036854775807; Enter shows it in both hexadecimal fields.
The minus sign cannot be typed: paste a negative number, or type it in hexadecimal (FFFFFFFFFFFFFFFF is -1).</source>
        <translation>64-битное целое число со знаком в десятичном виде, от -9223372036854775808 до 9223372036854775807; Enter показывает его в обоих шестнадцатеричных полях.
Знак минус ввести нельзя: вставьте отрицательное число или введите его в шестнадцатеричном виде (FFFFFFFFFFFFFFFF — это -1).</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="37"/>
        <source>Up to 16 hexadecimal digits (0-9, A-F), most significant byte first; Enter shows the value in decimal and little-endian.
A negative number starts with a digit from 8 to F: FFFFFFFFFFFFFFFF is -1.</source>
        <translation>До 16 шестнадцатеричных цифр (0-9, A-F), старший байт первым; Enter показывает значение в десятичном виде и в little-endian.
Отрицательное число начинается с цифры от 8 до F: FFFFFFFFFFFFFFFF — это -1.</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="43"/>
        <source>Up to 16 hexadecimal digits (0-9, A-F), least significant byte first; Enter shows the value in decimal and big-endian.
FF00000000000000 is 255; FFFFFFFFFFFFFFFF is -1.</source>
        <translation>До 16 шестнадцатеричных цифр (0-9, A-F), младший байт первым; Enter показывает значение в десятичном виде и в big-endian.
FF00000000000000 — это 255; FFFFFFFFFFFFFFFF — это -1.</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="48"/>
        <source>Copies the whole big-endian field to the clipboard</source>
        <translation>Копирует всё поле big-endian в буфер обмена</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="50"/>
        <source>Copies the digits selected in the big-endian field to the clipboard</source>
        <translation>Копирует выделенные цифры поля big-endian в буфер обмена</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="54"/>
        <source>Copies the whole little-endian field to the clipboard</source>
        <translation>Копирует всё поле little-endian в буфер обмена</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="57"/>
        <source>Copies the digits selected in the little-endian field to the clipboard</source>
        <translation>Копирует выделенные цифры поля little-endian в буфер обмена</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="61"/>
        <source>Which field was typed in last: the arrow points down after typing in the decimal field, up after typing in a hexadecimal field</source>
        <translation>Поле последнего ввода: после ввода в десятичное поле стрелка указывает вниз, после ввода в шестнадцатеричное — вверх</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="66"/>
        <source>Shows or folds away the contact details</source>
        <translation>Показывает или сворачивает контактные данные</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="82"/>
        <source>Alt+R has a screen reader say the value converted last, unsigned and as binary64.</source>
        <translation>Alt+R: экранный диктор читает последнее преобразованное значение без знака и как binary64.</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="92"/>
        <source>Alt+1 to Alt+4 select a group of 4 digits and Alt+5, Alt+6 a half, as the cells do; Alt+C copies the field and Alt+S its selection, as the buttons do.</source>
        <translation>Клавиши с Alt+1 по Alt+4 выделяют группу из 4 цифр, Alt+5 и Alt+6 — половину (как ячейки); Alt+C копирует поле, а Alt+S — выделенное (как кнопки).</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="127"/>
        <source>Alt+P shows or hides the contact panel once its button shows.</source>
        <translation>Alt+P показывает или скрывает панель контактов, когда видна кнопка панели.</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="138"/>
        <source>Keys: Enter converts; Backspace and Delete erase. To paste, press the Menu key (or right-click), then Paste; Shift+Insert pastes too, Ctrl+Insert copies, Shift+Delete cuts. Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z do nothing here.</source>
        <translation>Клавиши: Enter преобразует; Backspace и Delete стирают. Чтобы вставить, нажмите клавишу Menu (или правую кнопку мыши), затем «Вставить»; Shift+Insert тоже вставляет, Ctrl+Insert копирует, Shift+Delete вырезает. Ctrl+C, Ctrl+V, Ctrl+X и Ctrl+Z здесь не работают.</translation>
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
        <translation>Конвертер целых чисел</translation>
    </message>
    <message>
        <location filename="../../src/program/launcher_entry_texts.h" line="15"/>
        <source>Convert 64-bit integers between decimal, big-endian and little-endian hexadecimal</source>
        <translation>Преобразование 64-битных целых чисел между десятичной и шестнадцатеричной записью big-endian и little-endian</translation>
    </message>
    <message>
        <location filename="../../src/program/launcher_entry_texts.h" line="19"/>
        <source>hexadecimal;decimal;endian;byte order;integer;converter;</source>
        <translation>шестнадцатеричный;десятичный;endian;порядок байтов;целое число;конвертер;</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <location filename="../../src/window/line_field/field_menu.cpp" line="15"/>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <location filename="../../src/window/line_field/field_menu.cpp" line="16"/>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <location filename="../../src/window/line_field/field_menu.cpp" line="17"/>
        <source>&amp;Paste</source>
        <translation>В&amp;ставить</translation>
    </message>
</context>
<context>
    <name>SpokenCommands</name>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="20"/>
        <source>digits %1 to %2 of %3: %4</source>
        <extracomment>%1 and %2 count the field&apos;s digits from 1; %3 is the field&apos;s byte order, %4 the digits said one by one.</extracomment>
        <translation>цифры с %1 по %2 поля %3: %4</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="29"/>
        <source>nothing selected in %1</source>
        <translation>в поле %1 ничего не выделено</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="37"/>
        <source>nothing copied: %1 is empty</source>
        <translation>ничего не скопировано: поле %1 пусто</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="40"/>
        <source>copied %1: %2</source>
        <translation>скопировано поле %1: %2</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="46"/>
        <source>nothing copied: nothing is selected in %1</source>
        <translation>ничего не скопировано: в поле %1 ничего не выделено</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="51"/>
        <source>copied %1</source>
        <extracomment>%1 is what the selection&apos;s announcement says of its digits.</extracomment>
        <translation>скопированы %1</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="58"/>
        <source>contact panel unfolded</source>
        <translation>панель контактов развёрнута</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="59"/>
        <source>contact panel folded</source>
        <translation>панель контактов свёрнута</translation>
    </message>
</context>
<context>
    <name>SpokenDigits</name>
    <message numerus="yes">
        <location filename="../../src/window/spoken/spoken_digits.cpp" line="13"/>
        <source>%n zeros</source>
        <extracomment>A run of zeros said as a count, 4 to 16 of them.</extracomment>
        <translation>
            <numerusform>%n ноль</numerusform>
            <numerusform>%n нуля</numerusform>
            <numerusform>%n нулей</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_digits.cpp" line="15"/>
        <source>, then </source>
        <extracomment>Between the zeros counted and the digits said one by one.</extracomment>
        <translation>, затем </translation>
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
        <translation>Цифры с 1 по 4 поля big-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/cell_table.h" line="33"/>
        <source>Digits 5 to 8 of the big-endian field</source>
        <translation>Цифры с 5 по 8 поля big-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/cell_table.h" line="35"/>
        <source>Digits 9 to 12 of the big-endian field</source>
        <translation>Цифры с 9 по 12 поля big-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/cell_table.h" line="37"/>
        <source>Digits 13 to 16 of the big-endian field</source>
        <translation>Цифры с 13 по 16 поля big-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/cell_table.h" line="39"/>
        <source>Digits 1 to 4 of the little-endian field</source>
        <translation>Цифры с 1 по 4 поля little-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/cell_table.h" line="41"/>
        <source>Digits 5 to 8 of the little-endian field</source>
        <translation>Цифры с 5 по 8 поля little-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/cell_table.h" line="43"/>
        <source>Digits 9 to 12 of the little-endian field</source>
        <translation>Цифры с 9 по 12 поля little-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/cell_table.h" line="45"/>
        <source>Digits 13 to 16 of the little-endian field</source>
        <translation>Цифры с 13 по 16 поля little-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="41"/>
        <location filename="../../src/window/spoken/spoken_texts.h" line="42"/>
        <source>Show contact panel</source>
        <translation>Показать панель контактов</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="43"/>
        <source>Hide contact panel</source>
        <translation>Скрыть панель контактов</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="51"/>
        <source>Last typed: decimal</source>
        <translation>Последний ввод: десятичное поле</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="53"/>
        <source>Last typed: hexadecimal</source>
        <translation>Последний ввод: шестнадцатеричное поле</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="62"/>
        <source>Select half</source>
        <translation>Выделить половину</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="64"/>
        <source>Selects these 4 digits in the field</source>
        <translation>Выделяет эти 4 цифры в поле</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="66"/>
        <source>Selects the 8 digits of the half that holds them</source>
        <translation>Выделяет 8 цифр половины, в которой они стоят</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="70"/>
        <source>Decimal</source>
        <translation>Десятичное</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="72"/>
        <source>Signed 64-bit integer. F1 lists the keys.</source>
        <translation>Целое со знаком. F1 — список клавиш.</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="74"/>
        <source>Hexadecimal, big-endian</source>
        <translation>Шестнадцатеричное, big-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="75"/>
        <source>Most significant byte first. F1 lists the keys.</source>
        <translation>Старший байт первым. F1 — список клавиш.</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="78"/>
        <source>Hexadecimal, little-endian</source>
        <translation>Шестнадцатеричное, little-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="79"/>
        <source>Least significant byte first. F1 lists the keys.</source>
        <translation>Младший байт первым. F1 — список клавиш.</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="82"/>
        <source>Copy big-endian hexadecimal</source>
        <translation>Копировать поле big-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="83"/>
        <source>Copies the whole big-endian field to the clipboard</source>
        <translation>Копирует всё поле big-endian в буфер обмена</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="86"/>
        <source>Copy big-endian selection</source>
        <translation>Копировать выделенное из поля big-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="87"/>
        <source>Copies the digits selected in the big-endian field</source>
        <translation>Копирует выделенные цифры поля big-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="90"/>
        <source>Copy little-endian hexadecimal</source>
        <translation>Копировать поле little-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="91"/>
        <source>Copies the whole little-endian field to the clipboard</source>
        <translation>Копирует всё поле little-endian в буфер обмена</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="94"/>
        <source>Copy little-endian selection</source>
        <translation>Копировать выделенное из поля little-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="95"/>
        <source>Copies the digits selected in the little-endian field</source>
        <translation>Копирует выделенные цифры поля little-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="99"/>
        <source>Shows or hides the contact details</source>
        <translation>Показывает или скрывает контактные данные</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="102"/>
        <source>Which field was typed in last</source>
        <translation>Поле последнего ввода</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="104"/>
        <source>Contact details</source>
        <translation>Контактные данные</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="105"/>
        <source>Byteloom logo</source>
        <translation>Логотип Byteloom</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="107"/>
        <source>Web address</source>
        <translation>Веб-адрес</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="109"/>
        <source>Bytes at a glance</source>
        <translation>Байты как на ладони</translation>
    </message>
</context>
<context>
    <name>byteloom::Application</name>
    <message>
        <location filename="../../src/window/application/application.cpp" line="40"/>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
</TS>
