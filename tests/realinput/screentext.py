"""What a window says, read from a screenshot with OCR (tesseract), and the
texts a translation gives, read from its .ts file."""

import difflib
import os
import subprocess
import xml.etree.ElementTree as ElementTree

SOURCE_DIR = os.path.join(os.path.dirname(__file__), '..', '..')


def translations(language):
    """Source text -> translation of talvex_<language>.ts; plurals are left out."""
    path = os.path.join(SOURCE_DIR, 'translations', 'talvex_%s.ts' % language)
    texts = {}
    for message in ElementTree.parse(path).getroot().iter('message'):
        translation = message.find('translation')
        if message.get('numerus') != 'yes' and translation is not None and translation.text:
            texts[message.find('source').text] = translation.text
    return texts


def shown(text):
    """A menu or button text as drawn: without its mnemonic mark."""
    return text.replace('&&', '\0').replace('&', '').replace('\0', '&')


def mnemonic(text):
    """The letter after the single '&' of a menu text."""
    at = text.replace('&&', '').index('&')
    return text.replace('&&', '')[at + 1].lower()


def read_window(x, window, ocr_language, crop=None):
    """The text OCR reads in a window (or a crop 'WxH+X+Y' of it), lines in order."""
    grab = ['import', '-window', str(window)]
    if crop:
        grab += ['-crop', crop]
    picture = subprocess.run(grab + ['png:-'], env=x.env, capture_output=True,
                             check=True).stdout
    # Small interface fonts read far better enlarged and in grey; greyed-out
    # (disabled) items read once every shade darker than the background is ink.
    lines = []
    for ink in ([], ['-threshold', '85%']):
        enlarged = subprocess.run(['convert', 'png:-', '-colorspace', 'Gray', '-resize', '300%',
                                   *ink, 'png:-'], input=picture, capture_output=True,
                                  check=True).stdout
        text = subprocess.run(['tesseract', 'stdin', 'stdout', '-l', ocr_language, '--psm', '4'],
                              input=enlarged, capture_output=True, check=True).stdout
        lines += [line.strip() for line in text.decode('utf-8').splitlines() if line.strip()]
    return lines


def _normal(text):
    return ' '.join(text.lower().replace('\u2026', '...').split())


def _partial_ratio(wanted, line):
    """How well wanted matches the best part of line, 0 to 1."""
    if len(line) <= len(wanted):
        return difflib.SequenceMatcher(None, wanted, line).ratio()
    return max(difflib.SequenceMatcher(None, wanted, line[i:i + len(wanted)]).ratio()
               for i in range(len(line) - len(wanted) + 1))


def missing(expected, lines, threshold=0.8):
    """The expected texts OCR did not find among the lines read (allowing for
    a misread letter here and there)."""
    read = [_normal(line) for line in lines]
    joined = read + [a + ' ' + b for a, b in zip(read, read[1:])]
    return [text for text in expected
            if max((_partial_ratio(_normal(text), line) for line in joined), default=0) < threshold]
