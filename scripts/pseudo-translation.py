#!/usr/bin/env python3
"""Writes a checking translation: every source text of a Qt Linguist file
wrapped in [[ ]], so that a window shown with it tells translated texts
(wrapped) from texts that never went through the translation system.

usage: pseudo-translation.py IN.ts OUT.ts
"""
import sys
import xml.etree.ElementTree as ET


def set_text(element, text):
    """Sets an element's text as lupdate writes it: a carriage return as
    <byte value="xd"/>, which XML text cannot hold."""
    for child in list(element):
        element.remove(child)
    parts = text.split("\r")
    element.text = parts[0]
    for part in parts[1:]:
        byte = ET.SubElement(element, "byte", value="xd")
        byte.tail = part


def text_of(element):
    out = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            value = child.get("value")
            out.append(chr(int(value[1:], 16) if value.startswith("x") else int(value)))
        out.append(child.tail or "")
    return "".join(out)


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    tree = ET.parse(argv[1])
    root = tree.getroot()
    root.set("language", "en_001")
    count = 0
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
        count += 1
    tree.write(argv[2], encoding="utf-8", xml_declaration=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
