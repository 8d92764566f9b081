# Types on the keyboard of the X display $DISPLAY through XTEST, for the program runs:
#
#   keys.py map LETTERS   gives each letter beyond ASCII a key of its own (a spare one)
#   keys.py type TEXT     presses the keys of the text, letter by letter
import sys
from Xlib import X, XK, display
from Xlib.ext import xtest

d = display.Display()
first = d.display.info.min_keycode
mapping = d.get_keyboard_mapping(first, d.display.info.max_keycode - first + 1)

def keysym(letter):
    return ord(letter) if ord(letter) < 0x80 else 0x1000000 + ord(letter)

def press(code, down):
    xtest.fake_input(d, X.KeyPress if down else X.KeyRelease, code)

if sys.argv[1] == "map":
    # The keys of the media functions, which the program does not use.
    spare = [first + i for i, symbols in enumerate(mapping) if symbols[0] >> 8 == 0x1008FF]
    for letter, code in zip(sys.argv[2], spare):
        d.change_keyboard_mapping(code, [(keysym(letter),) * len(mapping[0])])
else:
    shift = d.keysym_to_keycode(XK.XK_Shift_L)
    for letter in sys.argv[2]:
        code, level = next(iter(d.keysym_to_keycodes(keysym(letter))))
        if level % 2: press(shift, True)
        press(code, True)
        press(code, False)
        if level % 2: press(shift, False)
d.sync()
