"""Plays Twinflip by keyboard as a blind player would, from what Orca speaks alone.

    drive.py <captured-speech-file> <transcript-file> [help]

The captured speech file is what speech-dispatcher was given to say, one chunk a line. The driver
reads it after every key it presses and decides from it alone: where the frame is ("Row 2, card 5,
face down." as the frame moves, "The frame moves to ..." / "The frame is on ..."), whose turn it is,
and every card turned up, its own and the computer's ("Player Two turns up the Queen of Hearts,
row 3, card 4."). It remembers the faces it heard; on its turn it plays a pair it knows, otherwise
it turns a card it has not heard of (walking the rows from their left ends with the arrow keys),
and then the card of the same rank if it knows one. A remembered card the frame passes over is
forgotten: the sentence that said it was taken was missed, and the transcript notes it.

It first makes Player Two the computer in the options dialog (F4, Tab to Player Two's option
buttons, Down, Enter). At its third turn it opens and closes the help window (F1, Escape), so that
Orca says where the frame is when the table has the focus again. It plays until Orca says the
winner or a tie, presses F5 once, and then walks through the options dialog and the help window,
so the transcript shows what they say.

Given "help", it plays no game: it opens the help window, reads down a few lines with the Down
key, Tabs to the first link, follows it with Enter and closes the window with Escape.

The transcript holds every line Orca spoke, with each key pressed on a line of its own
(">>> key Right") and the driver's decisions as "### ..." lines.
"""

import re
import subprocess
import sys
import time

ME = "Player One"
SENTENCE_END = re.compile(r"(?<=\.)\s+")
TURNED_UP = re.compile(r"^(.+?) turns up the (\w+) of (\w+), row (\d+), card (\d+)\.$")
PAIR = re.compile(r"^A pair: (.+?) takes the (\w+) and has (\d+)\.$")
NO_PAIR = re.compile(r"^No pair: (.+?)'s turn\.$")
DEAL = re.compile(r"^New deal: (.+?)'s turn\.$")
WINNER = re.compile(r"^(.+? wins, \d+ to \d+|A tie, \d+ each)\.$")
FOCUS = re.compile(r"^Row (\d+), card (\d+), (.+?)\.$")
FRAME = re.compile(r"^The frame (?:moves to|is on) row (\d+), card (\d+), (.+?)\.$")


class Listener:
    """What Orca has said so far, and what a player makes of it."""

    def __init__(self, said_path, transcript_path):
        self.said = open(said_path, encoding="utf-8", errors="replace")
        self.transcript = open(transcript_path, "a", encoding="utf-8")
        self.pending = ""
        self.position = None  # (row, card) of the frame, as last heard
        self.known = {}  # (row, card) -> rank of a card heard turned up and still on the table
        self.turned = []  # the cards turned up in the current move, in order
        self.turn = None
        self.over = None  # the winner's sentence once the game is over
        self.frame_heard = 0  # how many times a frame position was heard
        self.lines = []  # every line said

    def write(self, line):
        self.transcript.write(line + "\n")
        self.transcript.flush()

    def note(self, text):
        self.write("### " + text)

    def read_new(self):
        """Takes in the lines said since the last call; returns how many."""
        self.pending += self.said.read()
        *lines, self.pending = self.pending.split("\n")
        for line in lines:
            self.write(line)
            self.lines.append(line)
            for sentence in SENTENCE_END.split(line.strip()):
                self.hear(sentence)
        return len(lines)

    def hear(self, sentence):
        if m := TURNED_UP.match(sentence):
            place = (int(m[4]), int(m[5]))
            self.known[place] = m[2]
            self.turned.append(place)
        elif m := PAIR.match(sentence):
            for place in self.turned[-2:]:
                self.known.pop(place, None)
            self.turned = []
            self.turn = m[1]
        elif m := NO_PAIR.match(sentence):
            self.turned = []
            self.turn = m[1]
        elif m := DEAL.match(sentence):
            self.known.clear()
            self.turned = []
            self.turn = m[1]
            self.over = None
        elif m := WINNER.match(sentence):
            self.over = m[1]
        elif (m := FOCUS.match(sentence)) or (m := FRAME.match(sentence)):
            self.position = (int(m[1]), int(m[2]))
            self.frame_heard += 1

    def listen(self, seconds):
        """Reads what is said for the given time."""
        end = time.time() + seconds
        while time.time() < end:
            self.read_new()
            time.sleep(0.05)
        self.read_new()

    def settle(self, quiet=1.5, limit=6.0):
        """Waits for what a key makes Orca say: for a first line (as long as `limit`), then until
        nothing more has been said for `quiet` seconds, so that the next key cuts nothing short."""
        end = time.time() + limit
        heard = False
        last = time.time()
        while time.time() < end:
            if self.read_new():
                heard, last = True, time.time()
            elif heard and time.time() - last >= quiet:
                return
            time.sleep(0.05)

    def wait_until(self, condition, seconds):
        end = time.time() + seconds
        while time.time() < end:
            self.read_new()
            if condition():
                return True
            time.sleep(0.05)
        return False

    def known_pair(self):
        by_rank = {}
        for place, rank in sorted(self.known.items()):
            if rank in by_rank:
                return by_rank[rank], place
            by_rank[rank] = place
        return None

    def match_for(self, place):
        rank = self.known.get(place)
        return next((other for other, r in sorted(self.known.items()) if r == rank and other != place), None)


class Player:
    def __init__(self, listener):
        self.ear = listener

    def key(self, name, settle=False):
        """Presses a key; with `settle`, waits until Orca has said what it has to say about it."""
        self.ear.read_new()
        self.said_before_key = len(self.ear.lines)
        self.ear.write(">>> key " + name)
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        if settle:
            self.ear.settle()

    def move_frame(self, name):
        """Presses a frame key; True when Orca named a place the frame went to."""
        before = self.ear.frame_heard
        self.key(name)
        moved = self.ear.wait_until(lambda: self.ear.frame_heard > before, 4)
        self.ear.listen(0.1)
        return moved

    def go_to(self, target):
        """Moves the frame to a remembered card. A card the frame passes over, or a row it skips,
        is no longer on the table: a sentence that said it was taken was missed."""
        for _ in range(40):
            place = self.ear.position
            if place == target:
                return True
            if place is None:
                self.move_frame("Home")
                continue
            (row, card), (to_row, to_card) = place, target
            direction = ("Down" if row < to_row else "Up" if row > to_row
                         else "Right" if card < to_card else "Left")
            moved = self.move_frame(direction)
            now = self.ear.position
            if not moved or self.passed(place, now, target):
                self.ear.note("row %d, card %d is not there any more" % target)
                self.ear.known.pop(target, None)
                return False
        return False

    @staticmethod
    def passed(before, after, target):
        """Whether a move from `before` to `after` went over `target` without stopping on it."""
        if before[0] != after[0]:
            return min(before[0], after[0]) < target[0] < max(before[0], after[0])
        return before[0] == target[0] and min(before[1], after[1]) < target[1] < max(before[1], after[1])

    def is_unknown(self, place, besides):
        return place is not None and place not in self.ear.known and place != besides

    def find_unknown(self, besides=None):
        """Walks the table row by row, each row from its left end, to a card never heard of."""
        if self.is_unknown(self.ear.position, besides):
            return True
        for _ in range(3):
            while True:
                while self.move_frame("Left"):
                    if self.is_unknown(self.ear.position, besides):
                        return True
                while self.move_frame("Right"):
                    if self.is_unknown(self.ear.position, besides):
                        return True
                if not self.move_frame("Down"):
                    break
                if self.is_unknown(self.ear.position, besides):
                    return True
            self.move_frame("Home")
            if self.is_unknown(self.ear.position, besides):
                return True
        return False

    def turn_up(self):
        """Turns the card under the frame; True once Orca says it is turned."""
        count = len(self.ear.turned)
        self.key("space")
        return self.ear.wait_until(lambda: len(self.ear.turned) > count or self.ear.turn != ME, 10)

    def play_move(self):
        pair = self.ear.known_pair()
        if pair and self.go_to(pair[0]):
            self.ear.note("a pair I know: row %d, card %d and row %d, card %d" % (*pair[0], *pair[1]))
        else:
            self.ear.note("no pair known: a card I have not heard yet")
            if not self.find_unknown():
                raise SystemExit("no card left to turn")
        if not self.turn_up():
            return
        if self.ear.turn != ME or self.ear.over or not self.ear.turned:
            return
        first = self.ear.turned[-1]
        match = self.ear.match_for(first)
        if match and self.go_to(match):
            self.ear.note("I heard the other %s at row %d, card %d" % (self.ear.known[first], *match))
        else:
            self.ear.note("no %s known: another card I have not heard yet" % self.ear.known.get(first))
            if not self.find_unknown(besides=first):
                raise SystemExit("no second card to turn")
        self.turn_up()
        self.ear.wait_until(lambda: self.ear.turned == [] or self.ear.over, 15)

    def make_player_two_the_computer(self):
        """Tabs to Player Two's option buttons, where Orca names the panel and the selected
        button, Person; Down selects Computer and Enter gives Ok."""
        self.ear.note("options: make Player Two the computer")
        self.key("F4", settle=True)
        for _ in range(24):
            self.key("Tab", settle=True)
            said = " ".join(self.said_since_key())
            if "Player Two" in said and "Person" in said:
                break
        else:
            raise SystemExit("could not reach Player Two's option buttons")
        self.key("Down", settle=True)
        self.key("Return", settle=True)

    def said_since_key(self):
        """The lines said since the last key was pressed."""
        return self.ear.lines[self.said_before_key:]

    def play_game(self):
        self.ear.wait_until(lambda: self.ear.turn is not None, 20)
        self.ear.listen(1)
        self.make_player_two_the_computer()
        self.move_frame("Home")
        deadline = time.time() + 40 * 60
        moves = 0
        while not self.ear.over and time.time() < deadline:
            if self.ear.turn == ME:
                moves += 1
                if moves == 3:
                    self.look_at_help()
                self.play_move()
            else:
                self.ear.wait_until(lambda: self.ear.turn == ME or self.ear.over, 5)
        if not self.ear.over:
            raise SystemExit("the game did not end in time")
        self.ear.listen(2)
        self.ear.note("the game is over: " + self.ear.over)
        self.key("F5", settle=True)

    def look_at_help(self):
        """Opens and closes the help window during the game: Orca says where the frame is when the
        table has the focus again."""
        self.ear.note("the help window during the game, and back")
        self.key("F1", settle=True)
        self.key("Escape", settle=True)

    def read_help(self):
        """Opens the help, reads down its first lines, follows the first link and closes it."""
        self.ear.wait_until(lambda: self.ear.turn is not None, 20)
        self.ear.listen(1)
        self.ear.note("the help window: read down, follow the first link, close")
        self.key("F1", settle=True)
        for _ in range(4):
            self.key("Down", settle=True)
        self.key("Tab", settle=True)
        self.key("Return", settle=True)
        self.key("Escape", settle=True)

    def tab_past_cancel(self):
        """Tabs to the Cancel button and once more, to the first control of the page shown."""
        for _ in range(24):
            self.key("Tab", settle=True)
            if any("Cancel" in line for line in self.said_since_key()):
                self.key("Tab", settle=True)
                return
        raise SystemExit("could not reach the Cancel button")

    def visit_dialogs(self):
        self.ear.note("the options dialog")
        self.key("F4", settle=True)
        for _ in range(3):
            self.key("Tab", settle=True)
        self.ear.note("the Deck page: the back chooser")
        self.key("ctrl+Tab", settle=True)
        self.tab_past_cancel()
        self.key("Right", settle=True)
        self.key("Right", settle=True)
        self.ear.note("the Delay Times page: a delay spinner")
        self.key("ctrl+Tab", settle=True)
        self.tab_past_cancel()
        self.key("Up", settle=True)
        self.key("Escape", settle=True)
        self.ear.note("the help window")
        self.key("F1", settle=True)
        self.key("Escape", settle=True)


def main():
    said_path, transcript_path = sys.argv[1], sys.argv[2]
    player = Player(Listener(said_path, transcript_path))
    try:
        if sys.argv[3:] == ["help"]:
            player.read_help()
        else:
            player.play_game()
            player.visit_dialogs()
    finally:
        player.ear.listen(1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
