# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the game's help in the game's own viewer by keyboard and checks what a screen reader is told.

The page is a text the screen reader reads, not only a frame with a name: its text and its caret are
there on the accessibility bus, and they follow the topic chosen in the contents. A page is found in
the index and by a search, each heard by its name, the keyword and the page found too.

Usage: read_help_by_ear.py <viewer> <help file>
Runs inside a private D-Bus session on an X server of its own (see run_screen_reader_test.sh).
"""

import subprocess
import sys

import pyatspi

from screen_reader import Keyboard, ScreenReader, application, check, failures, pump

VIEWER = 'tumsvaldis-help'
PAGE = 'Lapa: '
CONTENTS = 'Saturs'
LINK = 'Saite: '
FIRST_PAGE_TEXT = 'Tumsvaldis ir spēle par noziedznieka karjeru.'
SEASON_PAGE_TEXT = 'Viena spēle ir viena sezona'


def main(viewer_path, help_file):
    reader = ScreenReader()
    keys = Keyboard()
    viewer = subprocess.Popen([viewer_path, help_file])
    try:
        read(reader, keys)
        keys.press('Escape')
        check(viewer.wait(timeout=20) == 0, 'Escape did not close the viewer cleanly')
    finally:
        if viewer.poll() is None:
            viewer.kill()
    print('What the screen reader said:')
    print('\n'.join(reader.spoken))
    return 1 if failures else 0


def page(app):
    found = pyatspi.findDescendant(app, lambda o: o.name.startswith(PAGE))
    return found.queryText() if found is not None else None


def page_text(app):
    text = page(app)
    return text.getText(0, text.characterCount) if text is not None else ''


def read(reader, keys):
    app = application(VIEWER)
    if not check(app is not None, 'the viewer did not appear on the accessibility bus'):
        return
    check(reader.wait_for(lambda u: u.startswith(f'{PAGE}Tumsvaldis'), 0) is not None,
          'the first page did not get the focus at the start, named by its title')
    check(FIRST_PAGE_TEXT in page_text(app), f'the page does not read "{FIRST_PAGE_TEXT}": {page_text(app)[:200]}')

    # The arrow keys move the caret that a screen reader reads line by line.
    keys.press('Down')
    pump(0.5)
    check(page(app) is not None and page(app).caretOffset > 0, 'Down did not move the caret in the page')

    since = reader.mark()
    keys.press('F6')
    check(reader.wait_for(lambda u: u.startswith('Tumsvaldis') or u.startswith(CONTENTS), since) is not None,
          'F6 did not move to the contents')
    since = reader.mark()
    keys.press('Down')
    check(reader.wait_for(lambda u: u.startswith('Sezona'), since) is not None, 'Down in the contents was not "Sezona"')
    since = reader.mark()
    keys.press('Return')
    check(reader.wait_for(lambda u: u.startswith(f'{PAGE}Sezona'), since) is not None,
          'Enter on a topic did not move to its page, named by its title')
    pump(0.5)
    check(SEASON_PAGE_TEXT in page_text(app), f'the page of "Sezona" does not read "{SEASON_PAGE_TEXT}"')

    keys.press('Alt_L', 'Left')
    pump(0.5)
    check(FIRST_PAGE_TEXT in page_text(app), 'Alt+Left did not go back to the first page')
    follow_a_link(reader, keys, app)
    find_by_index(reader, keys)
    find_by_search(reader, keys)


def reader_on_the_page(reader):
    return reader.focus is not None and reader.focus.name.startswith(PAGE)


# Tab reaches a link, which is spoken by its text; Enter follows it and Back returns, each saying the
# page reached, and the reader stays on the page, with the caret at its top, never taken to the
# contents.
def follow_a_link(reader, keys, app):
    since = reader.mark()
    keys.press('Tab')
    check(reader.wait_for(lambda u: u == f'{LINK}Sezona', since) is not None, 'Tab onto a link did not say "Saite: Sezona"')
    for key, title in ((('Return',), 'Sezona'), (('Alt_L', 'Left'), 'Tumsvaldis')):
        since = reader.mark()
        keys.press(*key)
        check(reader.wait_for(lambda u, t=title: u == f'{PAGE}{t}', since) is not None,
              f'{"+".join(key)} did not say the page reached, "{PAGE}{title}"')
        pump(0.5)
        check(reader_on_the_page(reader), f'{"+".join(key)} took the reader away from the page: {reader.spoken[since:]}')
        check(page(app) is not None and page(app).caretOffset == 0, f'{"+".join(key)} left the caret off the top')
    check(SEASON_PAGE_TEXT not in page_text(app), 'Alt+Left did not go back from the linked page')


def type_keys(keys, letters):
    for letter in letters:
        keys.press(letter)
    pump(0.3)


def heard_after(reader, keys, press, predicate, message):
    since = reader.mark()
    keys.press(*press)
    return check(reader.wait_for(predicate, since) is not None, f'{message}; heard {reader.spoken[since:]}')


# Alt+R goes to the index's field; typing keeps the keywords, Down goes to them, Enter opens one.
def find_by_index(reader, keys):
    heard_after(reader, keys, ('Alt_L', 'r'), lambda u: u.startswith('Atslēgvārds rādītājā'),
                'Alt+R did not move to the index, heard by its name')
    type_keys(keys, 'kuk')
    heard_after(reader, keys, ('Down',), lambda u: u.startswith('Kukulis'),
                'Down from the index field was not "Kukulis"')
    heard_after(reader, keys, ('Return',), lambda u: u.startswith(f'{PAGE}Arests un kukulis'),
                'Enter on a keyword did not move to its page')


# Alt+M goes to the search; Enter lists the pages by title, each described by its text, and opens one.
def find_by_search(reader, keys):
    heard_after(reader, keys, ('Alt_L', 'm'), lambda u: u.startswith('Meklējamie vārdi'),
                'Alt+M did not move to the search, heard by its name')
    type_keys(keys, 'pasv')
    heard_after(reader, keys, ('Return',), lambda u: u.startswith('Pogas') and 'pasvītroto' in u,
                'the search did not move to the page found, heard by its title and its text')
    heard_after(reader, keys, ('Return',), lambda u: u.startswith(f'{PAGE}Pogas'),
                'Enter on a page found did not move to it')


if __name__ == '__main__':
    sys.exit(main(sys.argv[1], sys.argv[2]))
