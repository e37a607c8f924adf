#!/usr/bin/env python3
"""Writes the English catalogue (a Qt Linguist .ts file) as a C++ table.

The WebAssembly build has no Qt to read the compiled catalogue; it includes
this table instead: {German, English} pairs of UTF-8 string literals, sorted
by the German so that the lookup can search it. Texts without a finished
translation are left out: the program shows their German.
"""
import sys
import xml.etree.ElementTree as ElementTree


def literal(text):
    """A C++ string literal of the text's UTF-8, every byte outside plain ASCII escaped."""
    out = []
    for byte in text.encode("utf-8"):
        char = chr(byte)
        if char in '"\\':
            out.append("\\" + char)
        elif 32 <= byte < 127 and char != "?":  # '?' would start trigraph-like sequences
            out.append(char)
        else:
            out.append("\\%03o" % byte)
    return '"' + "".join(out) + '"'


def element_text(element):
    """The element's text with Qt Linguist's <byte value="xd"/> marks as the characters they stand for."""
    if element is None:
        return ""
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            parts.append(chr(int(child.get("value").lstrip("x"), 16)))  # "xd": a carriage return
        parts.append(child.tail or "")
    return "".join(parts)


def main(catalogue, table):
    pairs = {}
    for context in ElementTree.parse(catalogue).getroot().iter("context"):
        if context.findtext("name") != "spektralyse":
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "obsolete",
                                                                   "vanished"):
                continue
            english = element_text(translation)
            if english:
                pairs[element_text(message.find("source"))] = english
    with open(table, "w", encoding="ascii") as out:
        out.write("// Generated from %s by catalogue_table.py.\n" % catalogue.split("/")[-1])
        for german in sorted(pairs, key=lambda text: text.encode("utf-8")):
            out.write("{%s,\n %s},\n" % (literal(german), literal(pairs[german])))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
