#!/usr/bin/env python3
"""Writes a checking translation: every source text of a Qt Linguist file
wrapped in [[ ]], so that a window shown with it tells translated texts
(wrapped) from texts that never went through the translation system.

usage: pseudo-translation.py IN.ts OUT.ts
"""
import sys
import xml.etree.ElementTree as ET

from tsfile import set_text, text_of


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    tree = ET.parse(argv[1])
    root = tree.getroot()
    root.set("language", "en_001")
    for message in root.iter("message"):
        source = text_of(message.find("source"))
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.clear()
        for child in list(translation):
            translation.remove(child)
        wrapped = "[[" + source + "]]"
        if message.get("numerus") == "yes":
            translation.text = None
            for _ in range(2):
                set_text(ET.SubElement(translation, "numerusform"), wrapped)
        else:
            set_text(translation, wrapped)
    tree.write(argv[2], encoding="utf-8", xml_declaration=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
