#!/usr/bin/env python3
"""Fills open messages of the catalogues from a table of translations.

Usage: scripts/ts-fill.py TABLE.tsv
Each line of the table: English source <TAB> German <TAB> Albanian. English messages get
their source text. Only messages that are still unfinished are touched.
"""
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

root = Path(__file__).resolve().parent.parent
table = {}
for line in Path(sys.argv[1]).read_text(encoding="utf-8").splitlines():
    if line.strip() and not line.startswith("#"):
        source, de, sq = line.split("\t")
        table[source] = {"de": de, "sq": sq}

missing = set()
for language in ("de", "en", "sq"):
    path = root / "l10n" / f"ostrelo_{language}.ts"
    tree = ET.parse(path)
    for message in tree.iter("message"):
        source = message.findtext("source")
        translation = message.find("translation")
        if translation.get("type") != "unfinished":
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
