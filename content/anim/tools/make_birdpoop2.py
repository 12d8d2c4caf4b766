#!/usr/bin/env python3
"""Writes the graphs of the droppings that stick to the dog and to sheep B,
content/anim/game_birdpoop2.json and game_birdpoop2_hitsuji.json. Run by hand after a change
and commit the outputs:

    python3 content/anim/tools/make_birdpoop2.py

Both follow the player's sit-ups with the dog's own timing (a 0.25 s rise and a 0.1 s lowering
at "speed" 0.2, like the dog's) and share the automatic cycle; they differ in their rise state,
and only the dog's has a heavy rise. A dropping starts in the lowering: it sticks at the top.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "art", "tools"))
from jsonfile import write  # noqa: E402


def transition(a, b, trigger=None, exit_time=None, start=None):
    t = {"from": a, "to": b}
    if trigger:
        t["conditions"] = [{"param": trigger, "is": "set"}]
    if exit_time is not None:
        t["exitTime"] = exit_time
    if start is not None:
        t["startTime"] = start
    return t


def graph(rise, heavy):
    params = [{"name": "speed", "type": "float", "default": 0.2}] + [
        {"name": n, "type": "trigger"} for n in
        ("hukkin_off", "hukkin_trigger", "hukkin_trigger_omomi", "back_stay", "go_hukkin2-2", "go_hukkin2-1")]
    states = [
        {"name": "birdpoop2_stay", "length": 1.0, "loop": True},
        {"name": rise, "length": 0.25, "speedParameter": "speed"},
        {"name": "birdpoop2_off_2", "length": 0.1, "speedParameter": "speed"},
        {"name": "birdpoop2_stay_auto", "length": 1.0, "loop": True},
        {"name": "birdpoop2_2-1_auto", "length": 0.8},
        {"name": "birdpoop2_2-2_auto", "length": 0.4},
        {"name": "birdpoop2_auto_standby", "length": 1.0, "loop": True},
        {"name": "birdpoop2_off_auto", "length": 0.6},
    ]
    transitions = [transition("birdpoop2_stay", rise, "hukkin_trigger"),
                   transition(rise, "birdpoop2_off_2", "go_hukkin2-2"),
                   transition(rise, "birdpoop2_stay", "back_stay"),
                   transition("birdpoop2_off_2", "birdpoop2_stay", exit_time=1),
                   transition("birdpoop2_2-1_auto", "birdpoop2_2-2_auto", exit_time=1),
                   transition("birdpoop2_off_auto", "birdpoop2_stay_auto", exit_time=1)]
    if heavy:
        states.insert(2, {"name": "birdpoop2_2-1_omomi", "length": 0.4, "speedParameter": "speed"})
        transitions[1:1] = [transition("birdpoop2_stay", "birdpoop2_2-1_omomi", "hukkin_trigger_omomi"),
                            transition("birdpoop2_2-1_omomi", rise, "go_hukkin2-1", start=0.4),
                            transition("birdpoop2_2-1_omomi", "birdpoop2_stay", "back_stay")]
    # A dropping sticks when the dog (or the sheep) is at the top, so it starts there, on the way
    # down that follows the button as the dog's own lowering does.
    return {"entry": "birdpoop2_off_2", "parameters": params, "states": states, "transitions": transitions}


def main():
    out = os.path.dirname(HERE)
    write(os.path.join(out, "game_birdpoop2.json"), graph("birdpoop2_2-1", True))
    write(os.path.join(out, "game_birdpoop2_hitsuji.json"), graph("birdpoop2_2-1_hitsuji", False))


if __name__ == "__main__":
    main()
