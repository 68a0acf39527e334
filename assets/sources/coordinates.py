"""Writes Koord0.dat to Koord3.dat: where the squares of every piece lie in each quarter turn."""

from pathlib import Path

PROGRAM_FOLDER = Path(__file__).resolve().parent.parent / "program_folder"
SQUARE_TWIPS = 420
BOX_CENTRE = 2

# The pieces in order. "O" is square 0, which lies at the centre of the box; the piece turns and
# mirrors about it. The longest pieces get the roomiest bays (4 and 5). The boxes of pieces 8 to 11
# reach past the window's bottom edge, so those keep within one square of the centre.
PIECES = [
    "##. / #O. / #..",  # P
    "..# / ..# / #O#",  # V
    "#.# / #O#",  # U
    "### / .O. / .#.",  # T
    "##O##",  # I
    "...# / ##O#",  # L
    "..#. / ##O#",  # Y
    "..## / ##O.",  # N
    ".## / #O. / .#.",  # F
    "#.. / #O. / .##",  # W
    ".#. / #O# / .#.",  # X
    "##. / .O. / .##",  # Z
]


def squares_of(drawing):
    """The five (x, y) steps from square 0, square 0 first."""
    rows = list(enumerate(drawing.split(" / ")))
    found = [(x, y) for mark in "O#" for y, row in rows for x, c in enumerate(row) if c == mark]
    centre_x, centre_y = found[0]
    return [(x - centre_x, y - centre_y) for x, y in found]


def mirrored(squares):
    return [(-x, y) for x, y in squares]


def turned_clockwise(squares):
    return [(-y, x) for x, y in squares]


def record(squares):
    lefts, tops = zip(*squares)
    return ",".join(str((step + BOX_CENTRE) * SQUARE_TWIPS) for step in lefts + tops) + "\r\n"


def main():
    arrangements = [squares_of(drawing) for drawing in PIECES]
    arrangements += [mirrored(squares) for squares in arrangements]
    for rotation in range(4):
        text = "".join(map(record, arrangements))
        (PROGRAM_FOLDER / f"Koord{rotation}.dat").write_bytes(text.encode())
        arrangements = [turned_clockwise(squares) for squares in arrangements]


if __name__ == "__main__":
    main()
