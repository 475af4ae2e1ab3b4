#!/usr/bin/env python3
"""Fills open messages of the catalogues from a table of translations.

Usage: scripts/ts-fill.py TABLE.tsv
Each line of the table: English source <TAB> German <TAB> Albanian ("\\n" for a line break). English messages get
their source text. Only messages that are still unfinished are touched.
Texts with a number (marked with QT_TRANSLATE_N_NOOP or qsTr("…%n…", "", n)) give their plural
forms separated by "|", singular first, and a fourth column with the English forms:
%n entries <TAB> %n Eintrag|%n Einträge <TAB> %n hyrje|%n hyrje <TAB> %n entry|%n entries
"""
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

root = Path(__file__).resolve().parent.parent
table = {}
for line in Path(sys.argv[1]).read_text(encoding="utf-8").splitlines():
    if line.strip() and not line.startswith("#"):
        # "\n" in a cell stands for a line break of the text.
        cells = [cell.replace("\\n", "\n") for cell in line.split("\t")]
        source, de, sq = cells[:3]
        table[source] = {"de": de, "sq": sq, "en": cells[3] if len(cells) > 3 else None}

missing = set()
for language in ("de", "en", "sq"):
    path = root / "l10n" / f"ostrelo_{language}.ts"
    tree = ET.parse(path)
    for message in tree.iter("message"):
        source = message.findtext("source")
        translation = message.find("translation")
        if translation.get("type") != "unfinished":
            continue
        if message.get("numerus") == "yes":
            forms = table.get(source, {}).get(language)
            if not forms:
                missing.add(source)
                continue
            for form in list(translation):
                translation.remove(form)
            translation.text = None
            for text in forms.split("|"):
                ET.SubElement(translation, "numerusform").text = text.strip()
            del translation.attrib["type"]
            continue
        if language == "en":
            text = source
        elif source in table:
            text = table[source][language]
        else:
            missing.add(source)
            continue
        translation.text = text
        del translation.attrib["type"]
    # One layout whatever lupdate wrote, so that the catalogues diff and merge by message.
    ET.indent(tree, space="    ")
    tree.write(path, encoding="utf-8", xml_declaration=True)
    # Keep the doctype line that lupdate writes.
    content = path.read_text(encoding="utf-8")
    if "<!DOCTYPE TS>" not in content:
        content = content.replace("?>\n", "?>\n<!DOCTYPE TS>\n", 1)
    path.write_text(content, encoding="utf-8")

for source in sorted(missing):
    print(f"no translation for: {source!r}", file=sys.stderr)
sys.exit(1 if missing else 0)
