"""Texts of Qt Linguist files as Qt reads them: lupdate writes characters
XML text cannot hold (a carriage return) as <byte value="xd"/> elements."""
import xml.etree.ElementTree as ET


def text_of(element):
    """The text of `element` with its <byte> elements as characters."""
    if element is None:
        return ""
    out = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            value = child.get("value")
            out.append(chr(int(value[1:], 16) if value.startswith("x") else int(value)))
        out.append(child.tail or "")
    return "".join(out)


def set_text(element, text):
    """Sets the text of `element`, a carriage return as <byte value="xd"/>."""
    for child in list(element):
        element.remove(child)
    parts = text.split("\r")
    element.text = parts[0]
    for part in parts[1:]:
        byte = ET.SubElement(element, "byte", value="xd")
        byte.tail = part
