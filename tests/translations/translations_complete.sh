#!/usr/bin/env bash
# Every text marked for translation in the sources has its translation in each
# data/translations/*.ts: the texts are gathered afresh from the sources with
# lupdate into a scratch copy, so a text marked but never added to a .ts file
# fails here too. Usage: translations_complete.sh LUPDATE SOURCE_DIR
set -euo pipefail
lupdate=$1
root=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failed=0
for ts in "$root"/data/translations/*.ts; do
  copy=$scratch/$(basename "$ts")
  cp "$ts" "$copy"
  "$lupdate" -silent -locations none "$root/src" -ts "$copy"
  # An entry without a finished translation: marked unfinished, or empty.
  missing=$(python3 - "$copy" <<'PY'
import sys
import xml.etree.ElementTree as ET
for context in ET.parse(sys.argv[1]).getroot().iter("context"):
    name = context.findtext("name")
    for message in context.iter("message"):
        translation = message.find("translation")
        kind = translation.get("type", "")
        if kind in ("vanished", "obsolete"):
            continue
        # A count's text has a form for each of the language's numbers.
        forms = translation.findall("numerusform") or [translation]
        if kind == "unfinished" or any(not "".join(f.itertext()).strip() for f in forms):
            print(f"{name}: {message.findtext('source')!r}")
PY
)
  if [[ -n $missing ]]; then
    echo "$(basename "$ts") lacks translations for:" >&2
    echo "$missing" >&2
    failed=1
  fi
done
if ((failed)); then
  echo "Bring the .ts files up to date (lupdate src -ts data/translations/*.ts) and translate." >&2
  exit 1
fi
echo "every marked text is translated"
