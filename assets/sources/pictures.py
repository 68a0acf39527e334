"""Draws every picture of the game as SVG and renders it with rsvg-convert and ImageMagick."""

import subprocess
import tempfile
from pathlib import Path

SOURCES = Path(__file__).resolve().parent
BUILT_IN = SOURCES.parent / "built_in"
PROGRAM_FOLDER = SOURCES.parent / "program_folder"

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
TEAL = (47, 142, 155)

# Rendering

SAVE_OPTIONS = {
    # Full quality, or the buttons, which are cut from a PNG, would show as patches.
    ".jpg": ["-quality", "100", "-sampling-factor", "1x1"],
    # With a row filter the gradients decode three times as fast, which shortens the game's start.
    ".png": ["-define", "png:compression-filter=2"],
    ".ico": [],
}


def run(command, data):
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def render(width, height, body):
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{body}</svg>'
    return run(["rsvg-convert"], svg.encode())


def save(path, *pictures):
    """Writes PNG data in the format that the path names; an icon may hold several sizes."""
    with tempfile.TemporaryDirectory() as scratch:
        files = [Path(scratch, f"{index}.png") for index in range(len(pictures))]
        for file, picture in zip(files, pictures):
            file.write_bytes(picture)
        subprocess.run(["convert", *files, "-strip", *SAVE_OPTIONS[path.suffix], path], check=True)


# Strokes of the brush


def rgb(colour):
    return "rgb({},{},{})".format(*colour)


def mix(colour, other, share):
    return tuple(round(a + (b - a) * share) for a, b in zip(colour, other))


def rect(x, y, width, height, fill):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" fill="{fill}"/>'


def gradient(name, stops):
    """Runs from top to bottom; stops are (share of the height, colour)."""
    inside = "".join(f'<stop offset="{at}" stop-color="{rgb(colour)}"/>' for at, colour in stops)
    return f'<linearGradient id="{name}" x2="0" y2="1">{inside}</linearGradient>'


def bevel(left, top, right, bottom, colour, strengths):
    """A raised edge lit from the top left, one ring of pixels for each strength, outside first."""
    body = ""
    for ring, strength in enumerate(strengths):
        x, y = left + ring, top + ring
        width, height = right - ring - x, bottom - ring - y
        body += rect(x, y, width, 1, rgb(mix(colour, WHITE, strength)))
        body += rect(x, y + 1, 1, height - 1, rgb(mix(colour, WHITE, strength * 0.8)))
        body += rect(x + width - 1, y + 1, 1, height - 1, rgb(mix(colour, BLACK, strength * 0.75)))
        body += rect(x + 1, y + height - 1, width - 1, 1, rgb(mix(colour, BLACK, strength * 0.9)))
    return body


def lettering(text, size, left, right, baseline):
    """White italics with a soft shadow, fitted to the columns from left to right."""

    def words(fill):
        font = f'font-family="Liberation Serif" font-style="italic" font-size="{size}"'
        return f'<text {font} fill="{fill}" stroke="{fill}" stroke-width="0.3">{text}</text>'

    margin, zoom = 20, 4
    trial = f'<g transform="scale({zoom}) translate({margin} 100)">{words("black")}</g>'
    ink = run(["convert", "-", "-trim", "-format", "%X %w", "info:"], render(2000, 600, trial))
    ink_left, ink_width = (int(number) / zoom for number in ink.split())
    stretch = (right + 1 - left) / ink_width
    place = f"translate({left} {baseline}) scale({stretch:.4f} 1) translate({margin - ink_left} 0)"
    depth = size / 36
    return (
        f'<g transform="{place}"><g transform="translate({depth} {depth})" opacity="0.45" '
        f'style="filter:blur({depth * 0.7}px)">{words("black")}</g>{words("white")}</g>'
    )


# Pieces and cells

DEFAULT_TILE_COLOUR = (206, 0, 0)
TILE_COLOURS = [
    (72, 228, 251), (250, 193, 26), (137, 202, 72), (62, 55, 223),
    (89, 140, 185), (70, 141, 73), (255, 21, 22), (183, 50, 227),
    (249, 135, 0), (243, 33, 192), (122, 122, 122), (148, 64, 64),
]
MINT = (214, 243, 226)


def tile(colour):
    body = rect(0, 0, 28, 28, rgb(colour)) + bevel(0, 0, 28, 28, colour, [0.66, 0.5, 0.34])
    body += rect(3, 3, 22, 22, rgb(mix(colour, WHITE, 0.2))) + rect(4, 4, 20, 20, rgb(colour))
    return render(28, 28, body)


def cell():
    return render(28, 28, rect(0, 0, 28, 28, rgb((176, 216, 196))) + rect(1, 1, 26, 26, rgb(MINT)))


def raised_cell(centre, rim):
    stops = f'<stop stop-color="{rgb(centre)}"/><stop offset="1" stop-color="{rgb(rim)}"/>'
    body = f'<radialGradient id="glow" r="0.65">{stops}</radialGradient>'
    body += rect(0, 0, 28, 28, "url(#glow)") + bevel(0, 0, 28, 28, rim, [0.34, 0.14])
    return render(28, 28, body)


# The board

COLUMN_EDGES = [0, 181, 399, 619, 800]
ROW_EDGES = [0, 151, 300, 449, 600]


def bay(left, top, right, bottom, fill):
    body = rect(left + 1, top + 1, right - left - 2, bottom - top - 2, fill)
    return body + bevel(left + 1, top + 1, right - 1, bottom - 1, TEAL, [0.42, 0.26, 0.1])


def clock_oval():
    def ellipse(inset, fill):
        size = f'rx="{72.5 - inset}" ry="{22.5 - inset}"'
        return f'<ellipse cx="400.5" cy="183.5" {size} fill="{fill}"/>'

    return (
        gradient("rim", [(0, (240, 251, 255)), (0.5, (126, 190, 220)), (1, (36, 100, 130))])
        + gradient("glass", [(0, (166, 214, 240)), (0.45, (208, 237, 252)), (1, (176, 222, 245))])
        + ellipse(-1, rgb(mix(TEAL, BLACK, 0.3)))
        + ellipse(0, "url(#rim)")
        + ellipse(3.5, "url(#glass)")
    )


def board(play_columns, play_rows):
    """A grid of 4 by 4 bays, of which the given ones are joined into the play area."""
    body = gradient("sheen", [(0, mix(TEAL, WHITE, 0.06)), (1, mix(TEAL, BLACK, 0.08))])
    body += rect(0, 0, 800, 600, rgb(mix(TEAL, BLACK, 0.55)))
    for row in range(4):
        for column in range(4):
            if column not in play_columns or row not in play_rows:
                corners = COLUMN_EDGES[column], ROW_EDGES[row]
                corners += COLUMN_EDGES[column + 1], ROW_EDGES[row + 1]
                body += bay(*corners, "url(#sheen)")
    corners = COLUMN_EDGES[play_columns.start], ROW_EDGES[play_rows.start]
    corners += COLUMN_EDGES[play_columns.stop], ROW_EDGES[play_rows.stop]
    body += bay(*corners, rgb(TEAL)) + clock_oval()
    body += lettering("Help", 27, 262, 313, 189) + lettering("Exit", 27, 489, 534, 189)
    return render(800, 600, body)


# The start and result screens. Shades are (row, colour); captions are arguments of lettering().

START_SHADES = [
    (1, (173, 1, 1)), (27, (254, 129, 129)), (108, (255, 0, 0)), (348, (253, 59, 59)),
    (373, (254, 129, 129)), (374, (254, 129, 129)), (400, (157, 6, 7)),
]
RESULT_SHADES = [
    (1, (1, 1, 173)), (27, (129, 129, 254)), (120, (3, 3, 254)), (348, (59, 59, 253)),
    (374, (129, 129, 254)), (400, (7, 6, 157)),
]
BUTTON_CAPTIONS = [("Play game", 31, 34, 148, 349), ("Exit", 31, 515, 565, 349)]
START_CAPTIONS = [("Brelta", 84, 203, 402, 107), ("Upišite ime :", 31, 227, 368, 257)]
RESULT_CAPTIONS = [
    ("Brelta", 84, 211, 410, 107),
    ("High Score :", 34, 224, 377, 168),
    ("Sadašnji rezultat :", 29, 204, 398, 272),
]


def screen(shades, captions):
    body = rect(0, 0, 602, 402, "white")
    for (first, upper), (last, lower) in zip(shades, shades[1:]):
        for row in range(first, last + 1):
            share = (row - first) / (last - first)
            eased = share * share * (3 - 2 * share)
            body += rect(1, row, 600, 1, rgb(mix(upper, lower, eased)))
    body += "".join(lettering(*caption) for caption in captions + BUTTON_CAPTIONS)
    return render(602, 402, body)


# The pointer and the window icon

HAND_COLOURS = {"#": BLACK, "o": (255, 234, 193), "+": (228, 194, 146)}
ICON_PENTOMINO = {(1, 1), (2, 1), (2, 2), (3, 2), (3, 3)}


def hand():
    body = ""
    for y, row in enumerate((SOURCES / "hand.txt").read_text().split()):
        for x, mark in enumerate(row):
            if mark in HAND_COLOURS:
                body += rect(x, y, 1, 1, rgb(HAND_COLOURS[mark]))
    return render(32, 32, body)


def icon(size):
    pitch = size // 5
    gap = 1 if size == 16 else 2
    margin = (size - 5 * pitch + gap) // 2
    body = rect(0, 0, size, size, "black")
    for row in range(5):
        for column in range(5):
            colour = (255, 0, 85) if (row, column) in ICON_PENTOMINO else WHITE
            x, y = margin + column * pitch, margin + row * pitch
            body += rect(x, y, pitch - gap, pitch - gap, rgb(colour))
    return render(size, size, body)


def main():
    save(BUILT_IN / "tile_default.png", tile(DEFAULT_TILE_COLOUR))
    for piece, colour in enumerate(TILE_COLOURS):
        save(BUILT_IN / f"tile_{piece}.png", tile(colour))

    save(BUILT_IN / "cell.png", cell())
    save(PROGRAM_FOLDER / "Pozad3D1.jpg", raised_cell((228, 249, 237), (200, 235, 217)))
    save(PROGRAM_FOLDER / "Pozad3D2.jpg", raised_cell((255, 253, 214), (255, 204, 64)))

    usual_board = board(range(1, 3), range(1, 3))
    save(BUILT_IN / "board.png", usual_board)
    save(PROGRAM_FOLDER / "PozadinaBlue0.jpg", usual_board)
    save(PROGRAM_FOLDER / "PozadinaBlue1.jpg", board(range(0, 4), range(1, 2)))

    save(BUILT_IN / "start_screen.png", screen(START_SHADES, START_CAPTIONS))
    save(BUILT_IN / "result_screen.png", screen(RESULT_SHADES, RESULT_CAPTIONS))

    save(BUILT_IN / "hand.png", hand())
    save(PROGRAM_FOLDER / "Ruka1a.ico", hand())
    save(BUILT_IN / "window.ico", *map(icon, (16, 32, 48)))


if __name__ == "__main__":
    main()
