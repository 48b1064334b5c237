<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AppStream</name>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="14"/>
        <source>Convert 64-bit integers between decimal and big- or little-endian hexadecimal</source>
        <translation>Convertir des entiers sur 64 bits entre décimal et hexadécimal big- ou little-endian</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="17"/>
        <source>Byteloom is a small converter for signed 64-bit integers. Type a value in decimal, in big-endian hexadecimal or in little-endian hexadecimal, press Enter, and the other two fields show the same value.</source>
        <translation>Byteloom est un petit convertisseur d’entiers signés sur 64 bits. Saisissez une valeur en décimal, en hexadécimal big-endian ou en hexadécimal little-endian, appuyez sur Entrée, et les deux autres champs affichent la même valeur.</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="21"/>
        <source>Each field accepts only the characters of its notation</source>
        <translation>Chaque champ n’accepte que les caractères de sa notation</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="22"/>
        <source>Coloured cells mark the 4-digit groups of the hexadecimal fields; a click selects a group</source>
        <translation>Des cases colorées marquent les groupes de 4 chiffres des champs hexadécimaux&#x202f;; un clic sélectionne un groupe</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="25"/>
        <source>Copy a whole hexadecimal field, or its selection, to the clipboard</source>
        <translation>Copier tout un champ hexadécimal, ou sa sélection, dans le presse-papiers</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="27"/>
        <source>A negative number is pasted into the decimal field, or typed in hexadecimal</source>
        <translation>Un nombre négatif se colle dans le champ décimal, ou se saisit en hexadécimal</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="30"/>
        <source>Tooltips, spoken names and messages in nine languages</source>
        <translation>Infobulles, noms lus à voix haute et messages en neuf langues</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="31"/>
        <source>The window at start</source>
        <translation>La fenêtre au démarrage</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="32"/>
        <source>A value converted, the contact panel folded away</source>
        <translation>Une valeur convertie, le panneau de contact replié</translation>
    </message>
    <message>
        <location filename="../../src/program/software_centre_texts.h" line="33"/>
        <source>Under a dark desktop theme</source>
        <translation>Avec un thème de bureau sombre</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../../src/program/checked_output.cpp" line="50"/>
        <source>byteloom: the output could not be written</source>
        <translation>byteloom: impossible d’écrire la sortie</translation>
    </message>
    <message>
        <location filename="../../src/program/command_line.cpp" line="28"/>
        <source>Usage: byteloom [--print [OPTION]... [VALUE | -]... | --help | --help-all | --version]</source>
        <translation>Utilisation : byteloom [--print [OPTION]... [VALEUR | -]... | --help | --help-all | --version]</translation>
    </message>
    <message>
        <location filename="../../src/program/command_line.cpp" line="46"/>
        <source>line %1: </source>
        <translation>ligne %1 : </translation>
    </message>
    <message>
        <location filename="../../src/program/command_line.cpp" line="64"/>
        <source>standard input could not be read: %1</source>
        <translation>impossible de lire l’entrée standard : %1</translation>
    </message>
    <message>
        <location filename="../../src/program/help/help_text.cpp" line="18"/>
        <source>Signed 64-bit integers in decimal, big-endian and little-endian hexadecimal</source>
        <translation>Entiers signés sur 64 bits en décimal, hexadécimal big-endian et little-endian</translation>
    </message>
    <message>
        <location filename="../../src/program/platform/display_guard.cpp" line="37"/>
        <source>byteloom: no graphical display could be reached (tried %1).
Start Byteloom from a desktop session, or under Xvfb.
</source>
        <translation>byteloom: impossible de joindre un affichage graphique (essayé : %1).
Lancez Byteloom depuis une session de bureau, ou sous Xvfb.
</translation>
    </message>
    <message>
        <location filename="../../src/program/print/command_options.h" line="72"/>
        <source>Print each value&apos;s decimal, big-endian and little-endian hexadecimal forms, one a line, and open no window. The values follow the option (or --print=VALUE); &quot;-&quot;, or no value with a pipe or file as standard input, reads one value a line from standard input. Values are read as the decimal field reads them: spaces, a sign, a $ or 0x prefix for hexadecimal. Put -- before a value that starts with a dash and a letter.</source>
        <translation>Afficher les formes décimale, hexadécimale big-endian et hexadécimale little-endian de chaque valeur, une par ligne, sans ouvrir de fenêtre. Les valeurs suivent l’option (ou --print=VALEUR) ; &quot;-&quot;, ou aucune valeur quand l’entrée standard est un tube ou un fichier, lit une valeur par ligne sur l’entrée standard. Les valeurs sont lues comme le champ décimal les lit : espaces, signe, préfixe $ ou 0x pour l’hexadécimal. Mettre -- devant une valeur qui commence par un tiret suivi d’une lettre.</translation>
    </message>
    <message>
        <location filename="../../src/program/print/command_options.h" line="82"/>
        <source>Read the values in decimal (dec, the default), big-endian (be) or little-endian (le) hexadecimal. Hexadecimal may come with a 0x or $ prefix or an h suffix, as bytes parted by spaces, colons, commas, dashes or underscores (up to 8), as \x escapes or as a C array {0x34, 0x12}. Binary (bin) and octal (oct) are the whole pattern&apos;s digits, fewer widened with zeros in front. A floating-point value (float: binary16, binary32 or binary64 at --width 16, 32 or 64) is a decimal or C99 hexadecimal number (0.1, 0x1.8p1), inf, -inf, nan or nan(0x...), rounded to the nearest.</source>
        <translation>Lire les valeurs en décimal (dec, par défaut), en hexadécimal big-endian (be) ou little-endian (le). L’hexadécimal peut porter un préfixe 0x ou $ ou un suffixe h, s’écrire en octets séparés par des espaces, deux-points, virgules, tirets ou tirets bas (8 au plus), en échappements \x ou en tableau C {0x34, 0x12}. Le binaire (bin) et l’octal (oct) sont les chiffres du motif entier, complétés par des zéros en tête s’il en manque. Une valeur à virgule flottante (float : binary16, binary32 ou binary64 avec --width 16, 32 ou 64) est un nombre décimal ou hexadécimal C99 (0.1, 0x1.8p1), inf, -inf, nan ou nan(0x...), arrondi au plus proche.</translation>
    </message>
    <message>
        <location filename="../../src/program/print/command_options.h" line="94"/>
        <source>Read and print decimal as unsigned, from 0 to 18446744073709551615.</source>
        <translation>Lire et afficher le décimal comme non signé, de 0 à 18446744073709551615.</translation>
    </message>
    <message>
        <location filename="../../src/program/print/command_options.h" line="99"/>
        <source>Read and print values of 8, 16, 32 or 64 bits (the default): decimal within the width&apos;s range, hexadecimal of 2, 4, 8 or 16 digits, its bytes reversed within the width for little-endian.</source>
        <translation>Lire et afficher des valeurs de 8, 16, 32 ou 64 bits (par défaut) : le décimal dans les limites de la largeur, l’hexadécimal en 2, 4, 8 ou 16 chiffres, ses octets inversés dans la largeur pour le little-endian.</translation>
    </message>
    <message>
        <location filename="../../src/program/print/command_options.h" line="105"/>
        <source>Print only this form; repeat it for more, printed in the order given. bin and oct write the width&apos;s whole pattern; float writes the shortest decimal that reads back to the same bits, a NaN as nan(0x...) with its payload.</source>
        <translation>Afficher seulement cette forme ; la répéter pour en afficher d’autres, dans l’ordre donné. bin et oct écrivent le motif entier de la largeur ; float écrit le plus court décimal qui se relit en les mêmes bits, un NaN sous la forme nan(0x...) avec sa charge utile.</translation>
    </message>
    <message>
        <location filename="../../src/program/print/command_options.h" line="113"/>
        <source>Write hexadecimal as plain digits (the default), with a 0x prefix, as bytes parted by spaces, as a C array or as \x escapes. Binary takes plain or bytes (its bits grouped by bytes); octal and float take plain alone.</source>
        <translation>Écrire l’hexadécimal en chiffres seuls (par défaut), avec un préfixe 0x, en octets séparés par des espaces, en tableau C ou en échappements \x. Le binaire accepte plain ou bytes (ses bits groupés par octets) ; l’octal et float n’acceptent que plain.</translation>
    </message>
    <message>
        <location filename="../../src/program/print/command_options.h" line="119"/>
        <source>Print one JSON object a value: &quot;input&quot; and the forms as strings, or &quot;error&quot; for a rejected value.</source>
        <translation>Afficher un objet JSON par valeur : &quot;input&quot; et les formes en chaînes, ou &quot;error&quot; pour une valeur rejetée.</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="39"/>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="41"/>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valeur manquante après &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="43"/>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valeur inattendue après &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="45"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="48"/>
        <source>--%1 takes %3, not &apos;%2&apos;</source>
        <translation>--%1 accepte %3, pas &quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="51"/>
        <source>--style %1 does not apply to %2, which takes %3</source>
        <translation>--style %1 ne s’applique pas à %2, qui accepte %3</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="52"/>
        <source>an 8-bit value has no floating-point form: float takes --width 16, 32 or 64</source>
        <translation>une valeur de 8 bits n’a pas de forme à virgule flottante : float demande --width 16, 32 ou 64</translation>
    </message>
    <message>
        <location filename="../../src/program/print/print_command.h" line="55"/>
        <source>--%1 shapes what --print prints: give --print too</source>
        <translation>--%1 règle ce qu’affiche --print : indiquez aussi --print</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="86"/>
        <source>it has no digits</source>
        <translation>il n’a aucun chiffre</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="88"/>
        <source>%1 is not a hexadecimal digit</source>
        <translation>%1 n’est pas un chiffre hexadécimal</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="90"/>
        <source>it has more than 16 digits</source>
        <translation>il a plus de 16 chiffres</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="92"/>
        <source>%1 does not make whole bytes (two digits a byte)</source>
        <translation>%1 ne forme pas des octets entiers (deux chiffres par octet)</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="94"/>
        <source>it has more than 8 bytes, the last from %1 on</source>
        <translation>il a plus de 8 octets, ceux en trop à partir de %1</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="96"/>
        <source>the separator %1 differs from the one before</source>
        <translation>le séparateur %1 diffère du précédent</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="98"/>
        <source>the separator %1 stands next to no byte</source>
        <translation>le séparateur %1 n’est à côté d’aucun octet</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="100"/>
        <source>its C array has no closing }</source>
        <translation>son tableau C n’a pas d’accolade fermante }</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="102"/>
        <source>the C array&apos;s element %1 does not start with 0x</source>
        <translation>l’élément %1 du tableau C ne commence pas par 0x</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="104"/>
        <source>the C array&apos;s elements are not parted by commas</source>
        <translation>les éléments du tableau C ne sont pas séparés par des virgules</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.cpp" line="106"/>
        <source>%1 is not a \x escape</source>
        <translation>%1 n’est pas un échappement \x</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="86"/>
        <source>%1 is not a decimal number</source>
        <translation>%1 n’est pas un nombre décimal</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="87"/>
        <source>%1 is too long: a line holds at most 1048576 bytes</source>
        <translation>%1 est trop long : une ligne contient au plus 1048576 octets</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="92"/>
        <source>%1 is out of range: %2</source>
        <extracomment>%1 is the quoted text, %2 the range it lies beyond.</extracomment>
        <translation>%1 est hors limites : %2</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="93"/>
        <source>an unsigned decimal number lies from 0 to 18446744073709551615, a hexadecimal one has up to 16 digits</source>
        <translation>un nombre décimal non signé va de 0 à 18446744073709551615, un nombre hexadécimal a au plus 16 chiffres</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="98"/>
        <source>%1 is not big-endian hexadecimal: %2</source>
        <translation>%1 n’est pas de l’hexadécimal big-endian : %2</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="100"/>
        <source>%1 is not little-endian hexadecimal: %2</source>
        <translation>%1 n’est pas de l’hexadécimal little-endian : %2</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="102"/>
        <source>%1 is not binary: %2</source>
        <translation>%1 n’est pas du binaire : %2</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="103"/>
        <source>%1 is not octal: %2</source>
        <translation>%1 n’est pas de l’octal : %2</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="105"/>
        <source>%1 is not a floating-point number</source>
        <translation>%1 n’est pas un nombre à virgule flottante</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="109"/>
        <source>it does not fit in %1 bits</source>
        <translation>il ne tient pas sur %1 bits</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="111"/>
        <source>it has more digits than %1 bits take</source>
        <translation>il a plus de chiffres que n’en prennent %1 bits</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="113"/>
        <source>%1 is not a binary digit</source>
        <translation>%1 n’est pas un chiffre binaire</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="115"/>
        <source>%1 is not an octal digit</source>
        <translation>%1 n’est pas un chiffre octal</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="116"/>
        <source>rounded to %1 it would be infinite (write inf for an infinity)</source>
        <translation>arrondi en %1, il serait infini (écrivez inf pour un infini)</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="119"/>
        <source>a NaN&apos;s payload lies from 0x1 to 0x%1</source>
        <extracomment>%1 is the largest payload in hexadecimal digits.</extracomment>
        <translation>la charge utile d’un NaN va de 0x1 à 0x%1</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="122"/>
        <source>an 8-bit decimal number lies from -128 to 127</source>
        <translation>un nombre décimal de 8 bits va de -128 à 127</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="124"/>
        <source>a 16-bit decimal number lies from -32768 to 32767</source>
        <translation>un nombre décimal de 16 bits va de -32768 à 32767</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="126"/>
        <source>a 32-bit decimal number lies from -2147483648 to 2147483647</source>
        <translation>un nombre décimal de 32 bits va de -2147483648 à 2147483647</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="128"/>
        <source>an unsigned 8-bit decimal number lies from 0 to 255</source>
        <translation>un nombre décimal non signé de 8 bits va de 0 à 255</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="130"/>
        <source>an unsigned 16-bit decimal number lies from 0 to 65535</source>
        <translation>un nombre décimal non signé de 16 bits va de 0 à 65535</translation>
    </message>
    <message>
        <location filename="../../src/program/print/printed_forms.h" line="132"/>
        <source>an unsigned 32-bit decimal number lies from 0 to 4294967295</source>
        <translation>un nombre décimal non signé de 32 bits va de 0 à 4294967295</translation>
    </message>
    <message>
        <location filename="../../src/program/window_part/window_main.cpp" line="20"/>
        <source>byteloom: no graphical display found (DISPLAY and WAYLAND_DISPLAY are unset).
Start Byteloom from a desktop session, or under Xvfb.
</source>
        <translation>byteloom: aucun affichage graphique trouvé (DISPLAY et WAYLAND_DISPLAY ne sont pas définies).
Lancez Byteloom depuis une session de bureau, ou sous Xvfb.
</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="65"/>
        <source>Keys in the window, %1</source>
        <translation>Touches de la fenêtre, %1</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="68"/>
        <source>in a hexadecimal field:</source>
        <translation>dans un champ hexadécimal :</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="69"/>
        <source>in any field:</source>
        <translation>dans tout champ :</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="78"/>
        <source>  Alt+R           a screen reader says the value converted last, unsigned
                  and as binary64</source>
        <translation>  Alt+R           un lecteur d’écran dit la dernière valeur convertie, non
                  signée et en binary64</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="89"/>
        <source>  Alt+1 to Alt+4  select digits 1-4, 5-8, 9-12 or 13-16 (a click on a cell)</source>
        <translation>  Alt+1 à Alt+4   sélectionner les chiffres 1-4, 5-8, 9-12 ou 13-16 (comme un
                  clic sur une case)</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="107"/>
        <source>  Alt+5, Alt+6    select the first or second half (a double click on a cell)</source>
        <translation>  Alt+5, Alt+6    sélectionner la première ou la seconde moitié (comme un
                  double clic sur une case)</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="116"/>
        <source>  Alt+C, Alt+S    copy the whole field or its selection (the copy buttons)</source>
        <translation>  Alt+C, Alt+S    copier tout le champ ou sa sélection (comme les boutons de
                  copie)</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="124"/>
        <source>  Alt+P           fold or unfold the contact panel once its button shows</source>
        <translation>  Alt+P           replier ou déplier le panneau de contact, une fois son bouton
                  affiché</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="134"/>
        <source>  Menu, Paste     paste through the context menu (Menu key), also under a
                  screen reader that takes Insert</source>
        <translation>  Menu, Coller    coller par le menu contextuel (touche Menu), y compris sous
                  un lecteur d’écran qui prend Inser</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="147"/>
        <source>  Shift+Insert    paste</source>
        <translation>  Maj+Inser       coller</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="154"/>
        <source>  F1              a screen reader says the keys the field takes</source>
        <translation>  F1              un lecteur d’écran dit les touches qu’accepte le champ</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/number_range.h" line="17"/>
        <source>a decimal number lies from -9223372036854775808 to 9223372036854775807, a hexadecimal one has up to 16 digits</source>
        <extracomment>The range a number lies beyond, after &quot;out of range:&quot;, on the command line and in a field&apos;s note.</extracomment>
        <translation>un nombre décimal va de -9223372036854775808 à 9223372036854775807, un nombre hexadécimal a au plus 16 chiffres</translation>
    </message>
</context>
<context>
    <name>CommandLineOnly</name>
    <message>
        <location filename="../../src/program/help/help_text.cpp" line="25"/>
        <source>Usage: %1</source>
        <translation>Utilisation : %1</translation>
    </message>
    <message>
        <location filename="../../src/program/help/help_text.cpp" line="27"/>
        <source>[options]</source>
        <extracomment>Stands for the options in the usage line, after the program&apos;s name.</extracomment>
        <translation>[options]</translation>
    </message>
    <message>
        <location filename="../../src/program/help/help_text.cpp" line="28"/>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <location filename="../../src/program/help/help_text.cpp" line="30"/>
        <source>Displays help on commandline options.</source>
        <translation>Afficher l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <location filename="../../src/program/help/help_text.cpp" line="32"/>
        <source>Displays help including Qt specific options.</source>
        <translation>Afficher l’aide, y compris les options propres à Qt.</translation>
    </message>
    <message>
        <location filename="../../src/program/help/help_text.cpp" line="34"/>
        <source>Displays version information.</source>
        <translation>Afficher les informations de version.</translation>
    </message>
    <message>
        <location filename="../../src/program/window_start.cpp" line="44"/>
        <source>byteloom: the window could not be started: %1</source>
        <translation>byteloom: impossible de lancer la fenêtre : %1</translation>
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
        <translation>décimal</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_results.cpp" line="39"/>
        <source>The number is out of range: %1.</source>
        <extracomment>%1 is the range, as the command line says it too.</extracomment>
        <translation>Le nombre est hors limites&#x202f;: %1.</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_results.cpp" line="43"/>
        <source>The text is not a decimal number.</source>
        <translation>Le texte n’est pas un nombre décimal.</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_results.cpp" line="44"/>
        <source>The text is not a hexadecimal number.</source>
        <translation>Le texte n’est pas un nombre hexadécimal.</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_results.cpp" line="49"/>
        <source>%1 The value is 0.</source>
        <translation>%1 La valeur est 0.</translation>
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
        <translation>moins %1</translation>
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
        <translation>%1 avec charge utile %2</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="75"/>
        <source>%1 times 10 to the power %2</source>
        <extracomment>How a screen reader hears a reading with an exponent: %1 times 10 to the power %2.</extracomment>
        <translation>%1 fois 10 puissance %2</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="104"/>
        <source>Click: selects digits %1 to %2 of the %3 field.
Double click: selects digits %4 to %5, the half that holds them.</source>
        <translation>Clic&#x202f;: sélectionne les chiffres %1 à %2 du champ %3.
Double clic&#x202f;: sélectionne les chiffres %4 à %5, la moitié qui les contient.</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="121"/>
        <source>Digits %1 to %2: %3, the 16-bit %4 value %5; digits %6 to %7: %8, the 32-bit %4 value %9.</source>
        <extracomment>%3 and %8 are the digits as the field shows them, %5 and %9 what they hold as unsigned integers; %4 is the field&apos;s byte order.</extracomment>
        <translation>Chiffres %1 à %2&#x202f;: %3, soit %5 en 16 bits %4&#x202f;; chiffres %6 à %7&#x202f;: %8, soit %9 en 32 bits %4.</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="136"/>
        <source>The 16-bit value in binary: %1; the 32-bit value read as binary32: %2.</source>
        <extracomment>%1 is the cell&apos;s 16-bit value in binary, %2 its half&apos;s 32-bit value read as an IEEE-754 binary32 floating-point number.</extracomment>
        <translation>La valeur sur 16 bits en binaire&#x202f;: %1&#x202f;; la valeur sur 32 bits lue en binary32&#x202f;: %2.</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.cpp" line="147"/>
        <source>Unsigned: %1; read as binary64: %2.</source>
        <extracomment>%1 is the value as an unsigned decimal, %2 its 64 bits read as an IEEE-754 binary64 floating-point number.</extracomment>
        <translation>Non signé&#x202f;: %1, lu en binary64&#x202f;: %2.</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="31"/>
        <source>A signed 64-bit integer in decimal, from -9223372036854775808 to 9223372036854775807; Enter shows it in both hexadecimal fields.
The minus sign cannot be typed: paste a negative number, or type it in hexadecimal (FFFFFFFFFFFFFFFF is -1).</source>
        <translation>Un entier signé sur 64 bits en décimal, de -9223372036854775808 à 9223372036854775807. Entrée l’affiche dans les deux champs hexadécimaux.
Le signe moins ne se saisit pas&#x202f;: collez un nombre négatif, ou saisissez-le en hexadécimal (FFFFFFFFFFFFFFFF vaut -1).</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="37"/>
        <source>Up to 16 hexadecimal digits (0-9, A-F), most significant byte first; Enter shows the value in decimal and little-endian.
A negative number starts with a digit from 8 to F: FFFFFFFFFFFFFFFF is -1.</source>
        <translation>Jusqu’à 16 chiffres hexadécimaux (0-9, A-F), octet de poids fort en premier&#x202f;; Entrée affiche la valeur en décimal et en little-endian.
Un nombre négatif commence par un chiffre de 8 à F&#x202f;: FFFFFFFFFFFFFFFF vaut -1.</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="43"/>
        <source>Up to 16 hexadecimal digits (0-9, A-F), least significant byte first; Enter shows the value in decimal and big-endian.
FF00000000000000 is 255; FFFFFFFFFFFFFFFF is -1.</source>
        <translation>Jusqu’à 16 chiffres hexadécimaux (0-9, A-F), octet de poids faible en premier&#x202f;; Entrée affiche la valeur en décimal et en big-endian.
FF00000000000000 vaut 255&#x202f;; FFFFFFFFFFFFFFFF vaut -1.</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="48"/>
        <source>Copies the whole big-endian field to the clipboard</source>
        <translation>Copie dans le presse-papiers tout le champ big-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="50"/>
        <source>Copies the digits selected in the big-endian field to the clipboard</source>
        <translation>Copie dans le presse-papiers les chiffres sélectionnés du champ big-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="54"/>
        <source>Copies the whole little-endian field to the clipboard</source>
        <translation>Copie dans le presse-papiers tout le champ little-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="57"/>
        <source>Copies the digits selected in the little-endian field to the clipboard</source>
        <translation>Copie dans le presse-papiers les chiffres sélectionnés du champ little-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="61"/>
        <source>Which field was typed in last: the arrow points down after typing in the decimal field, up after typing in a hexadecimal field</source>
        <translation>Champ saisi en dernier&#x202f;: la flèche pointe vers le bas après une saisie dans le champ décimal, vers le haut après une saisie dans un champ hexadécimal</translation>
    </message>
    <message>
        <location filename="../../src/window/help/hover_help.h" line="66"/>
        <source>Shows or folds away the contact details</source>
        <translation>Affiche ou replie les coordonnées</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="82"/>
        <source>Alt+R has a screen reader say the value converted last, unsigned and as binary64.</source>
        <translation>Alt+R fait dire à un lecteur d’écran la dernière valeur convertie, non signée et en binary64.</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="92"/>
        <source>Alt+1 to Alt+4 select a group of 4 digits and Alt+5, Alt+6 a half, as the cells do; Alt+C copies the field and Alt+S its selection, as the buttons do.</source>
        <translation>Alt+1 à Alt+4 sélectionnent un groupe de 4 chiffres et Alt+5, Alt+6 une moitié, comme les cases&#x202f;; Alt+C copie le champ et Alt+S sa sélection, comme les boutons.</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="127"/>
        <source>Alt+P shows or hides the contact panel once its button shows.</source>
        <translation>Alt+P affiche ou masque le panneau de contact dès que son bouton apparaît.</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/keyboard_table.h" line="138"/>
        <source>Keys: Enter converts; Backspace and Delete erase. To paste, press the Menu key (or right-click), then Paste; Shift+Insert pastes too, Ctrl+Insert copies, Shift+Delete cuts. Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z do nothing here.</source>
        <translation>Touches&#x202f;: Entrée convertit&#x202f;; Effacement et Suppr effacent. Pour coller, appuyez sur la touche Menu (ou clic droit), puis Coller&#x202f;; Maj+Inser colle aussi, Ctrl+Inser copie, Maj+Suppr coupe. Ctrl+C, Ctrl+V, Ctrl+X et Ctrl+Z sont sans effet ici.</translation>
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
        <translation>Convertisseur d’entiers</translation>
    </message>
    <message>
        <location filename="../../src/program/launcher_entry_texts.h" line="15"/>
        <source>Convert 64-bit integers between decimal, big-endian and little-endian hexadecimal</source>
        <translation>Convertir des entiers sur 64 bits entre décimal, hexadécimal big-endian et little-endian</translation>
    </message>
    <message>
        <location filename="../../src/program/launcher_entry_texts.h" line="19"/>
        <source>hexadecimal;decimal;endian;byte order;integer;converter;</source>
        <translation>hexadécimal;décimal;endian;boutisme;ordre des octets;entier;convertisseur;</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <location filename="../../src/window/line_field/field_menu.cpp" line="15"/>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <location filename="../../src/window/line_field/field_menu.cpp" line="16"/>
        <source>&amp;Copy</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <location filename="../../src/window/line_field/field_menu.cpp" line="17"/>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
</context>
<context>
    <name>SpokenCommands</name>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="20"/>
        <source>digits %1 to %2 of %3: %4</source>
        <extracomment>%1 and %2 count the field&apos;s digits from 1; %3 is the field&apos;s byte order, %4 the digits said one by one.</extracomment>
        <translation>chiffres %1 à %2 en %3&#x202f;: %4</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="29"/>
        <source>nothing selected in %1</source>
        <translation>aucune sélection en %1</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="37"/>
        <source>nothing copied: %1 is empty</source>
        <translation>rien copié&#x202f;: le champ %1 est vide</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="40"/>
        <source>copied %1: %2</source>
        <translation>%1 copié&#x202f;: %2</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="46"/>
        <source>nothing copied: nothing is selected in %1</source>
        <translation>rien copié&#x202f;: aucune sélection en %1</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="51"/>
        <source>copied %1</source>
        <extracomment>%1 is what the selection&apos;s announcement says of its digits.</extracomment>
        <translation>copié&#x202f;: %1</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="58"/>
        <source>contact panel unfolded</source>
        <translation>panneau de contact déplié</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_commands.cpp" line="59"/>
        <source>contact panel folded</source>
        <translation>panneau de contact replié</translation>
    </message>
</context>
<context>
    <name>SpokenDigits</name>
    <message numerus="yes">
        <location filename="../../src/window/spoken/spoken_digits.cpp" line="13"/>
        <source>%n zeros</source>
        <extracomment>A run of zeros said as a count, 4 to 16 of them.</extracomment>
        <translation>
            <numerusform>%n zéro</numerusform>
            <numerusform>%n zéros</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_digits.cpp" line="15"/>
        <source>, then </source>
        <extracomment>Between the zeros counted and the digits said one by one.</extracomment>
        <translation>, puis </translation>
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
        <translation>Chiffres 1 à 4 du champ big-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/cell_table.h" line="33"/>
        <source>Digits 5 to 8 of the big-endian field</source>
        <translation>Chiffres 5 à 8 du champ big-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/cell_table.h" line="35"/>
        <source>Digits 9 to 12 of the big-endian field</source>
        <translation>Chiffres 9 à 12 du champ big-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/cell_table.h" line="37"/>
        <source>Digits 13 to 16 of the big-endian field</source>
        <translation>Chiffres 13 à 16 du champ big-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/cell_table.h" line="39"/>
        <source>Digits 1 to 4 of the little-endian field</source>
        <translation>Chiffres 1 à 4 du champ little-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/cell_table.h" line="41"/>
        <source>Digits 5 to 8 of the little-endian field</source>
        <translation>Chiffres 5 à 8 du champ little-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/cell_table.h" line="43"/>
        <source>Digits 9 to 12 of the little-endian field</source>
        <translation>Chiffres 9 à 12 du champ little-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/layout/cell_table.h" line="45"/>
        <source>Digits 13 to 16 of the little-endian field</source>
        <translation>Chiffres 13 à 16 du champ little-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="41"/>
        <location filename="../../src/window/spoken/spoken_texts.h" line="42"/>
        <source>Show contact panel</source>
        <translation>Afficher le panneau de contact</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="43"/>
        <source>Hide contact panel</source>
        <translation>Masquer le panneau de contact</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="51"/>
        <source>Last typed: decimal</source>
        <translation>Dernière saisie&#x202f;: décimal</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="53"/>
        <source>Last typed: hexadecimal</source>
        <translation>Dernière saisie&#x202f;: hexadécimal</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="62"/>
        <source>Select half</source>
        <translation>Sélectionner la moitié</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="64"/>
        <source>Selects these 4 digits in the field</source>
        <translation>Sélectionne ces 4 chiffres dans le champ</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="66"/>
        <source>Selects the 8 digits of the half that holds them</source>
        <translation>Sélectionne les 8 chiffres de la moitié qui les contient</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="70"/>
        <source>Decimal</source>
        <translation>Décimal</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="72"/>
        <source>Signed 64-bit integer. F1 lists the keys.</source>
        <translation>Entier signé sur 64 bits. F1 liste les touches.</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="74"/>
        <source>Hexadecimal, big-endian</source>
        <translation>Hexadécimal, big-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="75"/>
        <source>Most significant byte first. F1 lists the keys.</source>
        <translation>Octet de poids fort en premier. F1 liste les touches.</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="78"/>
        <source>Hexadecimal, little-endian</source>
        <translation>Hexadécimal, little-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="79"/>
        <source>Least significant byte first. F1 lists the keys.</source>
        <translation>Octet de poids faible en premier. F1 liste les touches.</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="82"/>
        <source>Copy big-endian hexadecimal</source>
        <translation>Copier l’hexadécimal big-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="83"/>
        <source>Copies the whole big-endian field to the clipboard</source>
        <translation>Copie dans le presse-papiers tout le champ big-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="86"/>
        <source>Copy big-endian selection</source>
        <translation>Copier la sélection big-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="87"/>
        <source>Copies the digits selected in the big-endian field</source>
        <translation>Copie les chiffres sélectionnés du champ big-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="90"/>
        <source>Copy little-endian hexadecimal</source>
        <translation>Copier l’hexadécimal little-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="91"/>
        <source>Copies the whole little-endian field to the clipboard</source>
        <translation>Copie dans le presse-papiers tout le champ little-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="94"/>
        <source>Copy little-endian selection</source>
        <translation>Copier la sélection little-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="95"/>
        <source>Copies the digits selected in the little-endian field</source>
        <translation>Copie les chiffres sélectionnés du champ little-endian</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="99"/>
        <source>Shows or hides the contact details</source>
        <translation>Affiche ou masque les coordonnées</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="102"/>
        <source>Which field was typed in last</source>
        <translation>Champ saisi en dernier</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="104"/>
        <source>Contact details</source>
        <translation>Coordonnées</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="105"/>
        <source>Byteloom logo</source>
        <translation>Logo de Byteloom</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="107"/>
        <source>Web address</source>
        <translation>Adresse web</translation>
    </message>
    <message>
        <location filename="../../src/window/spoken/spoken_texts.h" line="109"/>
        <source>Bytes at a glance</source>
        <translation>Les octets d’un coup d’œil</translation>
    </message>
</context>
<context>
    <name>byteloom::Application</name>
    <message>
        <location filename="../../src/window/application/application.cpp" line="40"/>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
</TS>
