# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a few turns of the real game by keyboard alone and checks what a screen reader is told.

Usage: play_by_ear.py <game> <game folder>
Runs inside a private D-Bus session on an X server of its own (see run_screen_reader_test.sh).
"""

import re
import subprocess
import sys
import time

import pyatspi

from screen_reader import Keyboard, ScreenReader, application, check, failures, pump

TITLE = 'Tumsvaldis'
ARREST_TITLE = 'Aizturēts'
PROFILE_TITLE = 'Kriminālā subjekta informācija'
# The most turns it may take to be caught once and to get away once.
MAX_TURNS = 40
QUESTION = 'Vecais, tevi pieķēra!'
GOAL = 'Mērķis: '
# Two presses this close together, as a player's fingers make them.
QUICK_SECOND_PRESS = 0.12
# Longer than a window takes to settle after it has come to the front, when its keys do nothing.
SETTLED = 0.4


class Board:
    """The main window's value labels, found by what their descriptions say they mean."""

    def __init__(self, window):
        self._window = window

    def value(self, meaning):
        label = pyatspi.findDescendant(self._window, lambda o: o.description == meaning)
        return label.name if label else None

    def day(self):
        return self.value('Sezonas diena')

    def offer(self):
        return (self.value('Risks procentos'), self.value('Piedāvājuma reitings'),
                self.value('Piedāvājuma navars'))


def offer_words(offer):
    risk, reit, nav = offer
    return f'piedāvājums: risks {risk}%, reitings {reit}, navars {nav}'


def day_number(day_line):
    return int(re.match(r'Diena (\d+) no', day_line).group(1))


def main(game_path, folder):
    reader = ScreenReader()
    keys = Keyboard()
    game = subprocess.Popen([game_path], cwd=folder)
    try:
        play(reader, keys)
        keys.press('Alt_L', 'z')
        check(game.wait(timeout=20) == 0, 'I&ziet did not end the game cleanly')
    finally:
        if game.poll() is None:
            game.kill()
    print('What the screen reader said:')
    print('\n'.join(reader.spoken))
    return 1 if failures else 0


def play(reader, keys):
    app = application(TITLE)
    if not check(app is not None, 'the game did not appear on the accessibility bus'):
        return
    first = reader.wait_for(lambda u: '1 no 7' in u, 0)
    if not check(first is not None, 'the first crime option was not spoken with its place "1 no 7"'):
        return
    window = pyatspi.findDescendant(app, lambda o: o.getRole() == pyatspi.ROLE_FRAME and o.name == TITLE) \
        or app.getChildAtIndex(0)
    board = Board(window)
    check(board.day() == 'Diena 1 no 150', f'the game did not start on day 1: {board.day()}')

    browse_the_list(reader, keys, board)
    select_a_crime(reader, keys, board)
    read_out(reader, keys)
    commit_until_caught(reader, keys, board)
    goal_told = sum(u.count(GOAL) for u in reader.spoken)
    check(goal_told == 1, f'the goal and the keys were told {goal_told} times, not once at the start')


def browse_the_list(reader, keys, board):
    since = reader.mark()
    keys.press('Down')
    check(reader.wait_for(lambda u: '2 no 7' in u, since) is not None, 'Down did not reach crime option 2 of 7')
    pump(0.5)
    check(board.day() == 'Diena 1 no 150', f'moving through the crime list cost a day: {board.day()}')


def select_a_crime(reader, keys, board):
    since = reader.mark()
    keys.press('space')
    summary = reader.wait_for(lambda u: u.startswith('Diena 2 no 150'), since)
    if check(summary is not None, 'Space did not select the crime with a spoken summary of day 2'):
        check(offer_words(board.offer()) in summary, f'the summary "{summary}" misses the offer {board.offer()}')


def read_out(reader, keys):
    since = reader.mark()
    keys.press('F2')
    readout = reader.wait_for(lambda u: u.startswith('Vārds '), since)
    if check(readout is not None, 'F2 read nothing out'):
        for part in ('Diena 2 no 150', 'Izvēlētais noziegums: ', 'Līderis: '):
            check(part in readout, f'the read-out "{readout}" misses "{part}"')


def commit_until_caught(reader, keys, board):
    since = reader.mark()
    keys.press('Tab')
    check(reader.wait_for(lambda u: u.startswith('Izdarīt noziegumu!'), since) is not None,
          'Tab from the crime list did not reach "Izdarīt noziegumu!"')
    successes = arrests = 0
    for _ in range(MAX_TURNS):
        if successes and arrests:
            break
        day = day_number(board.day())
        since = reader.mark()
        keys.press('space')
        heard = reader.wait_for(
            lambda u: u.startswith(f'{ARREST_TITLE} ') or u.startswith(f'Diena {day + 1} no'), since)
        if not check(heard is not None, f'committing a crime on day {day} was followed by silence'):
            return
        if heard.startswith(ARREST_TITLE):
            arrests += 1
            answer_the_arrest(reader, keys, board, day, reader.spoken.index(heard, since))
        else:
            successes += 1
            check(offer_words(board.offer()) in heard, f'the summary "{heard}" misses the offer {board.offer()}')
    check(successes and arrests, f'{MAX_TURNS} turns gave {successes} successes and {arrests} arrests')


def answer_the_arrest(reader, keys, board, day, since):
    question = reader.wait_for(lambda u: u.startswith(f'{ARREST_TITLE} ') and QUESTION in u, since)
    if check(question is not None, 'the arrest dialog was not announced by its title and question'):
        check('Samaksāt: navars −' in question and 'Atteikties: reitings −' in question,
              f'the arrest dialog did not tell what the answers cost: "{question}"')
    answer = reader.wait_for(lambda u: 'Jā sapiķošu' in u or 'Fu*k off' in u, since)
    if check(answer is not None, 'no answer of the arrest dialog got the focus') and 'Fu*k off' in answer:
        check('Samaksāt nevari' in answer, f'with the pay button disabled the player was not told why: "{answer}"')
    pump(SETTLED)
    asked = sum(u.count(QUESTION) for u in reader.spoken[since:])
    check(asked == 1, f'the arrest question was spoken {asked} times as the dialog opened')
    read_out_the_arrest(reader, keys)
    # "&Fu*k off", and an Alt+J meant for the dialog that comes too late: it must not reach the
    # main window's "&Jauna spēle".
    since = reader.mark()
    keys.press('Alt_L', 'f')
    time.sleep(QUICK_SECOND_PRESS)
    keys.press('Alt_L', 'j')
    summary = reader.wait_for(lambda u: u.startswith(f'Diena {day + 3} no'), since)
    if check(summary is not None, f'refusing the bribe on day {day} was not summed up as day {day + 3}'):
        check('reitings' in summary, f'the summary of a refusal "{summary}" does not name the rating')
        pump(0.5)
        offer = offer_words(board.offer())
        told = sum(u.count('piedāvājums:') for u in reader.spoken[since:])
        check(offer in summary and told == 1,
              f'after the refusal the new offer {board.offer()} was not spoken once: {reader.spoken[since:]}')
    pump(1.0)
    check(PROFILE_TITLE not in reader.spoken[since:], 'a quick second Alt+J after the arrest started a new game')
    check(board.day() == f'Diena {day + 3} no 150', f'after the arrest the board shows {board.day()}')


def read_out_the_arrest(reader, keys):
    since = reader.mark()
    keys.press('F2')
    readout = reader.wait_for(lambda u: u.startswith(QUESTION), since)
    if check(readout is not None, 'F2 in the arrest dialog read nothing out'):
        for part in ('Atbildes: Jā sapiķošu — Samaksāt: navars −', 'Fu*k off — Atteikties: reitings −'):
            check(part in readout, f'the arrest read-out "{readout}" misses "{part}"')


if __name__ == '__main__':
    sys.exit(main(sys.argv[1], sys.argv[2]))
