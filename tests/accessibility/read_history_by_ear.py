# SPDX-License-Identifier: GPL-3.0-or-later
"""Opens the history of seasons by keyboard in the real game and checks what a screen reader finds.

The table of seasons is a table on the accessibility bus, with its rows, columns, headings and cells;
each chart is a chart whose description tells in words what it shows, for the season chosen in the
table; Ctrl and a column's number sort the table, and the new order is heard.

Usage: read_history_by_ear.py <game> <game folder>
Runs inside a private D-Bus session on an X server of its own (see run_screen_reader_test.sh).
"""

import os
import subprocess
import sys

import pyatspi

from screen_reader import Keyboard, ScreenReader, application, check, failures, pump

TITLE = 'Tumsvaldis'
HISTORY_TITLE = 'Vēsture'
HEADINGS = ['Punkti', 'Datums', 'Pakāpe', 'Kļička', 'Līderis']
TIMELINE = 'Sezonas gaita'
SEASONS = 'Visu sezonu punkti'
LEADER_MARK = 'līderis'

# Three finished seasons as the history file keeps them, oldest first: when each ended, the player,
# the points, the rank at the end, the money, what was done, whether it set the record, and the
# rating, money, rank and arrests at the end of each day.
HISTORY = [
    'ended,name,age,nickname,rating,final_rank,final_rank_title,highest_rank,money,crimes,arrests,'
    'bribes_paid,bribes_refused,new_leader,timeline',
    '2026-01-05T10:00:00Z,Jānis,30,Bravo,300,3,Kabatzaglis,3,900,140,1,1,0,1,75:40:1:0;150:90:2:1;300:900:3:0',
    '2026-02-14T10:00:00Z,Jānis,30,Delta,820,6,Reketieris,6,2460,150,2,0,2,1,205:40:1:0;-30:20:1:2;820:2460:6:0',
    '2026-03-01T10:00:00Z,Anna,22,alfa,-40,1,Atmarozs,1,100,90,1,0,1,0,-10:40:1:0;-20:90:1:1;-40:100:1:0',
]
# Newest first, as the table shows them.
NICKNAMES = ['alfa', 'Delta', 'Bravo']
LEADER_ROW = 1


def write_game_folder(folder):
    with open(os.path.join(folder, 'Vesture.csv'), 'w', encoding='utf-8', newline='') as history:
        history.write(''.join(line + '\r\n' for line in HISTORY))
    with open(os.path.join(folder, 'Top.dat'), 'wb') as record:
        record.write(b'Delta\r\n820\r\n')


def main(game_path, folder):
    write_game_folder(folder)
    reader = ScreenReader()
    keys = Keyboard()
    game = subprocess.Popen([game_path], cwd=folder)
    try:
        read_the_history(reader, keys)
    finally:
        game.terminate()
        try:
            game.wait(timeout=20)
        except subprocess.TimeoutExpired:
            game.kill()
    print('What the screen reader said:')
    print('\n'.join(reader.spoken))
    return 1 if failures else 0


def find(app, role, name):
    return pyatspi.findDescendant(app, lambda o: o.getRole() == role and o.name == name)


def read_the_history(reader, keys):
    app = application(TITLE)
    if not check(app is not None, 'the game did not appear on the accessibility bus'):
        return
    if not check(reader.wait_for(lambda u: '1 no 7' in u, 0) is not None, 'the main window did not start'):
        return
    since = reader.mark()
    keys.press('F3')
    opened = reader.wait_for(lambda u: u.startswith(HISTORY_TITLE), since)
    if not check(opened is not None, 'F3 did not open the window "Vēsture"'):
        return
    pump(0.5)
    table = find(app, pyatspi.ROLE_TABLE, 'Sezonas')
    if check(table is not None, 'the window has no table named "Sezonas"'):
        read_the_table(table.queryTable())
    read_the_charts(reader, keys, app)
    if table is not None:
        sort_by_keys(reader, keys, table.queryTable())
    keys.press('Escape')
    pump(1.0)
    window = find(app, pyatspi.ROLE_WINDOW, HISTORY_TITLE) or find(app, pyatspi.ROLE_FRAME, HISTORY_TITLE)
    check(window is None or not window.getState().contains(pyatspi.STATE_SHOWING), 'Escape did not close the window')


def read_the_table(table):
    check((table.nRows, table.nColumns) == (len(NICKNAMES), len(HEADINGS)),
          f'the table has {table.nRows} rows and {table.nColumns} columns')
    headings = [table.getColumnDescription(column) for column in range(table.nColumns)]
    check(headings == HEADINGS, f'the table\'s headings are {headings}')
    nickname = HEADINGS.index('Kļička')
    cells = [table.getAccessibleAt(row, nickname).name for row in range(table.nRows)]
    check(cells == NICKNAMES, f'the table\'s nicknames are {cells}, not the newest first')
    leader = HEADINGS.index('Līderis')
    marks = [table.getAccessibleAt(row, leader).name for row in range(table.nRows)]
    check(marks == [LEADER_MARK if row == LEADER_ROW else '' for row in range(table.nRows)],
          f'the leader\'s season is not the one marked: {marks}')
    points = table.getAccessibleAt(LEADER_ROW, HEADINGS.index('Punkti')).name
    check(points == '820', f'the leader\'s season shows {points} points')


def description_of(app, name):
    chart = find(app, pyatspi.ROLE_CHART, name)
    return chart.description if chart is not None else None


def read_the_charts(reader, keys, app):
    # The newest season: its rating went from -10 down to -40, and it ended with 100 in money.
    timeline = description_of(app, TIMELINE)
    if check(timeline, f'there is no chart "{TIMELINE}" with a description'):
        check(all(number in timeline for number in ('-40', '-10', '100')),
              f'the timeline\'s description does not tell the newest season: "{timeline}"')
    seasons = description_of(app, SEASONS)
    if check(seasons, f'there is no chart "{SEASONS}" with a description'):
        check('820' in seasons, f'the description of all seasons does not tell the record: "{seasons}"')

    for name, description in ((TIMELINE, timeline), (SEASONS, seasons)):
        since = reader.mark()
        keys.press('Tab')
        heard = reader.wait_for(lambda u, name=name: u.startswith(name), since)
        if check(heard is not None, f'Tab did not reach the chart "{name}"'):
            check(description and description in heard, f'the chart "{name}" was told without its description')

    keys.press('Shift_L', 'Tab')
    keys.press('Shift_L', 'Tab')
    pump(0.5)
    keys.press('Down')
    pump(0.5)
    # The leader's season: its rating went from -30 up to 820, with 2460 in money at the end.
    chosen = description_of(app, TIMELINE)
    check(chosen is not None and all(number in chosen for number in ('-30', '820', '2460')),
          f'the timeline\'s description did not follow the season chosen in the table: "{chosen}"')


def sort_by_keys(reader, keys, table):
    """Ctrl+1 sorts by the points, lowest first, and again highest first; each order is heard."""
    nickname = HEADINGS.index('Kļička')
    for words, nicknames in (('Kārtots pēc punktiem, mazākie vispirms.', ['alfa', 'Bravo', 'Delta']),
                             ('Kārtots pēc punktiem, lielākie vispirms.', ['Delta', 'Bravo', 'alfa'])):
        since = reader.mark()
        keys.press('Control_L', '1')
        check(reader.wait_for(lambda u, words=words: u == words, since) is not None,
              f'Ctrl+1 was not heard as "{words}"')
        cells = [table.getAccessibleAt(row, nickname).name for row in range(table.nRows)]
        check(cells == nicknames, f'after Ctrl+1 the nicknames are {cells}, not {nicknames}')


if __name__ == '__main__':
    sys.exit(main(sys.argv[1], sys.argv[2]))
