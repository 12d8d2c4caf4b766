#!/usr/bin/env python3
"""Writes the animation graphs of the girl, the bear, sheep A and B, the new dogs (and the
puppy who follows the button beside them), the three flowers, the buddha, the halo (goko)
into content/anim/. Run by hand after a change and commit the outputs with it:

    python3 content/anim/tools/make_visitors.py

Lengths are seconds at playback speed 1. States with a speed parameter divide their length
by it: the girl's "speed" is 0.4 while she exercises or claps and 0.2 otherwise, the sheep's
and the puppy's "speed" is 0.2 forward and -0.2 backward (as the dog's), the new dogs'
"speed_0" is their own rhythm (0.2; 0 freezes them during the 200 film).

Triggers that the rules set on every frame of a phase would stay set after the state that
uses them has been left (the engine resets only the triggers of the transition taken), so
the states in which such a trigger means nothing take it up with a transition back into
themselves ("sinks"): the girl's rest absorbs "girl_off", her getting up holds while
"girl_on" keeps coming.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "art", "tools"))
from jsonfile import write  # noqa: E402


def state(name, length, loop=False, speed_parameter=None, hooks=None, events=None):
    s = {"name": name, "length": length}
    if loop:
        s["loop"] = True
    if speed_parameter:
        s["speedParameter"] = speed_parameter
    if hooks:
        s["hooks"] = hooks
    if events:
        s["events"] = events
    return s


def on(frm, to, *conds, exit_time=None, start=None):
    t = {"from": frm, "to": to}
    if conds:
        t["conditions"] = list(conds)
    if exit_time is not None:
        t["exitTime"] = exit_time
    if start is not None:
        t["startTime"] = start
    return t


def trig(name):
    return {"param": name, "is": "set"}


def true(name):
    return {"param": name, "is": "true"}


def less(name, v):
    return {"param": name, "is": "less", "value": v}


def params(floats=(), triggers=(), bools=()):
    out = []
    for name, default in floats:
        out.append({"name": name, "type": "float", "default": default})
    out += [{"name": n, "type": "trigger"} for n in triggers]
    out += [{"name": n, "type": "bool"} for n in bools]
    return out


def calls(method, times):
    return [{"time": t, "call": method} for t in times]


def girl():
    # At speed 0.4 her sit-up takes 1.5 s, a clap 0.35 s; the bark clap is two claps.
    return {
        "entry": "game_girl_01",
        "parameters": params([("speed", 0.2)], ["girl_on", "girl_off", "girl_bear_off", "girl_hotoke_in"],
                             ["girl_add2_bear"]),
        "states": [
            state("game_girl_01", 0.3, loop=True, speed_parameter="speed"),
            state("game_girl_01_up", 0.08, speed_parameter="speed"),
            state("game_girl_02", 0.6, loop=True, speed_parameter="speed", hooks=["game_girl_02_se"]),
            state("game_girl_02_bark", 0.28, speed_parameter="speed", events=calls("clap", [0, 0.5])),
            state("game_girl_02_auto", 0.6, loop=True, speed_parameter="speed"),
            state("game_girl_add2_bear", 0.14, loop=True, speed_parameter="speed", events=calls("clap", [0])),
            state("game_girl_add2_bear_idle", 0.24, loop=True, speed_parameter="speed"),
            state("game_girl_add2_hotoke_in", 0.16, speed_parameter="speed"),
            state("game_girl_add2_hotoke_idle", 0.3, loop=True, speed_parameter="speed"),
            state("game_girl_add2_hotoke_do", 0.12, loop=True, speed_parameter="speed", events=calls("rub", [0, 0.5])),
            state("game_girl_add2_hotoke_out", 0.12, speed_parameter="speed"),
        ],
        "transitions": [
            on("game_girl_01", "game_girl_add2_hotoke_in", trig("girl_hotoke_in")),
            on("game_girl_01", "game_girl_01_up", trig("girl_on")),
            on("game_girl_01", "game_girl_01", trig("girl_off")),
            on("game_girl_01_up", "game_girl_add2_hotoke_in", trig("girl_hotoke_in")),
            on("game_girl_01_up", "game_girl_01_up", trig("girl_on")),
            on("game_girl_01_up", "game_girl_02", exit_time=1),
            on("game_girl_02", "game_girl_add2_hotoke_in", trig("girl_hotoke_in")),
            on("game_girl_02", "game_girl_01", trig("girl_off")),
            on("game_girl_02_bark", "game_girl_01", true("girl_add2_bear"), exit_time=1),
            on("game_girl_add2_bear", "game_girl_01", trig("girl_bear_off")),
            on("game_girl_add2_bear", "game_girl_add2_bear_idle", true("girl_add2_bear")),
            on("game_girl_add2_bear_idle", "game_girl_01", trig("girl_bear_off")),
            on("game_girl_add2_bear_idle", "game_girl_add2_hotoke_in", trig("girl_hotoke_in")),
            on("game_girl_add2_hotoke_in", "game_girl_add2_hotoke_idle", exit_time=1),
            on("game_girl_add2_hotoke_out", "game_girl_01", exit_time=1),
        ],
    }


def bear():
    # Matches the dog's bear phase (its bear states last 1 + 2 + 1 s): in as the dog starts,
    # the shared sit-up while the dog strains, out as the dog ends it.
    return {
        "entry": "game_bear_01",
        "parameters": params(triggers=["bear_on"]),
        "states": [
            state("game_bear_01", 1.0, loop=True),
            state("game_bear_02", 1.0),
            state("game_bear_03", 2.0),
            state("game_bear_04", 1.0),
            state("game_bear_01_auto", 1.2, loop=True),
            state("game_bear_03_auto", 1.6),
        ],
        "transitions": [
            on("game_bear_01", "game_bear_02", trig("bear_on")),
            on("game_bear_02", "game_bear_03", exit_time=1),
            on("game_bear_03", "game_bear_04", exit_time=1),
            on("game_bear_04", "game_bear_01", exit_time=1),
            on("game_bear_01_auto", "game_bear_03_auto", trig("bear_on")),
            on("game_bear_03_auto", "game_bear_01_auto", exit_time=1),
        ],
    }


def sheep_a():
    return {
        "entry": "game_hitsuji_addA_00",
        "parameters": params(triggers=["hitsuji_addA_on", "hitsuji_addA_off"]),
        "states": [
            state("game_hitsuji_addA_00", 1.6, loop=True),
            state("game_hitsuji_addA_01", 0.3, hooks=["game_hitsuji_00_02_se"]),
            state("game_hitsuji_addA_02", 0.5, loop=True),
        ],
        "transitions": [
            on("game_hitsuji_addA_00", "game_hitsuji_addA_01", trig("hitsuji_addA_on")),
            on("game_hitsuji_addA_01", "game_hitsuji_addA_02", exit_time=1),
            on("game_hitsuji_addA_02", "game_hitsuji_addA_00", trig("hitsuji_addA_off")),
        ],
    }


SHEEP_SITUP_TRIGGERS = ["hukkin_off", "hukkin_trigger", "back_stay", "go_hukkin2-2"]


def sheep_situp():
    """The sit-up cycle that sheep B and the plain sheep share: the dog's rise length, so the
    sheep and the dog exercise in time."""
    states = [
        state("game_hitsuji_stay", 1.0, loop=True),
        state("game_hitsuji_stay_2", 0.3),
        state("game_hitsuji_2-1", 0.25, speed_parameter="speed"),
        state("game_hitsuji_2-2", 0.5, hooks=["game_hitsuji_2_2_se"]),
        state("game_hitsuji_off_2", 0.1, speed_parameter="speed"),
        state("game_hitsuji_off_2_end", 0.25, hooks=["game_hitsuji_off_2_end_se"]),
    ]
    transitions = [
        on("game_hitsuji_stay", "game_hitsuji_2-1", trig("hukkin_trigger")),
        on("game_hitsuji_stay_2", "game_hitsuji_stay", exit_time=1),
        on("game_hitsuji_2-1", "game_hitsuji_stay", trig("back_stay")),
        on("game_hitsuji_2-1", "game_hitsuji_2-2", trig("go_hukkin2-2")),
        on("game_hitsuji_2-2", "game_hitsuji_off_2", trig("hukkin_off")),
        on("game_hitsuji_off_2", "game_hitsuji_off_2_end", exit_time=1),
        on("game_hitsuji_off_2_end", "game_hitsuji_stay_2", exit_time=1),
    ]
    return states, transitions


def sheep_b():
    # The walk follows "speed" (0.2), so freezing it with the dog vision stops the legs with
    # the path.
    walk = ("game_hitsuji_addB_00", "game_hitsuji_addB_01", "game_hitsuji_addB_02")
    situp_states, situp_transitions = sheep_situp()
    return {
        "entry": "game_hitsuji_addB_00",
        "parameters": params([("speed", 0.2)],
                             ["hitsuji_addB_on", "hitsuji_addB_off", "hitushi_go_hukkin", *SHEEP_SITUP_TRIGGERS,
                              "hitsuji_auto_trigger"]),
        "states": [
            state("game_hitsuji_addB_00", 1.6, loop=True),
            state("game_hitsuji_addB_01", 0.12, loop=True, speed_parameter="speed", hooks=["game_hitsuji_loop_se"]),
            state("game_hitsuji_addB_02", 0.1, speed_parameter="speed"),
            state("game_hitsuji_00", 1.2, hooks=["game_hitsuji_00_01_se"]),
            *situp_states,
            state("game_hitsuji_stay_auto", 1.0, loop=True),
            state("game_hitsuji_auto_situp", 1.2, hooks=["game_hitsuji_00_03_se"]),
        ],
        "transitions": [
            *[on(w, "game_hitsuji_00", trig("hitushi_go_hukkin")) for w in walk],
            on("game_hitsuji_addB_00", "game_hitsuji_addB_01", trig("hitsuji_addB_on")),
            on("game_hitsuji_addB_01", "game_hitsuji_addB_02", trig("hitsuji_addB_off")),
            on("game_hitsuji_addB_02", "game_hitsuji_addB_00", exit_time=1),
            on("game_hitsuji_00", "game_hitsuji_stay", exit_time=1),
            *situp_transitions,
            on("game_hitsuji_stay_auto", "game_hitsuji_auto_situp", trig("hitsuji_auto_trigger")),
            on("game_hitsuji_auto_situp", "game_hitsuji_stay_auto", exit_time=1),
        ],
    }


def plain_sheep():
    # Only the sit-up; "go_add2" is the trigger its rules keep reset at rest.
    situp_states, situp_transitions = sheep_situp()
    return {
        "entry": "game_hitsuji_stay",
        "parameters": params([("speed", 0.2)], [*SHEEP_SITUP_TRIGGERS, "go_add2"]),
        "states": situp_states,
        "transitions": situp_transitions,
    }


def new_dogs():
    # Their own rhythm: rest 2 s, rise 1.5 s, top 1 s, lowering 1.5 s at "speed_0" 0.2. The
    # window in which the dog can meet them is the end of their top and the start of their
    # lowering.
    return {
        "entry": "game_newdogs_01",
        "parameters": params([("speed_0", 0.2)]),
        "states": [
            state("game_newdogs_01", 0.4, speed_parameter="speed_0"),
            state("game_newdogs_02-1", 0.3, speed_parameter="speed_0"),
            state("game_newdogs_02-2", 0.2, speed_parameter="speed_0"),
            state("game_newdogs_02-3", 0.3, speed_parameter="speed_0"),
        ],
        "transitions": [
            on("game_newdogs_01", "game_newdogs_02-1", exit_time=1),
            on("game_newdogs_02-1", "game_newdogs_02-2", exit_time=1),
            on("game_newdogs_02-2", "game_newdogs_02-3", exit_time=1),
            on("game_newdogs_02-3", "game_newdogs_01", exit_time=1),
        ],
    }


def puppy():
    # The new dogs' second layer: the puppy among them follows the button as the dog does.
    return {
        "entry": "stay_honban",
        "parameters": params([("speed", 0.2)], ["hukkin_off", "hukkin_trigger", "back_stay", "go_hukkin2-2"]),
        "states": [
            state("stay_honban", 1.0, loop=True),
            state("hukkin_honban_2-1", 0.25, speed_parameter="speed"),
            state("hukkin_honban_2-2", 0.5),
            state("hukkin_off_honban_2", 0.1, speed_parameter="speed"),
        ],
        "transitions": [
            on("stay_honban", "hukkin_honban_2-1", trig("hukkin_trigger")),
            on("hukkin_honban_2-1", "stay_honban", trig("back_stay")),
            on("hukkin_honban_2-1", "hukkin_honban_2-2", trig("go_hukkin2-2")),
            on("hukkin_honban_2-2", "hukkin_off_honban_2", trig("hukkin_off")),
            on("hukkin_off_honban_2", "stay_honban", exit_time=1),
        ],
    }


def flower(n):
    return {
        "entry": f"game_flower_{n}_grow",
        "parameters": [],
        "states": [
            state(f"game_flower_{n}_grow", 1.0, hooks=["game_flower_1_se"]),
            state(f"game_flower_{n}_bloomed", 2.4, loop=True),
        ],
        "transitions": [on(f"game_flower_{n}_grow", f"game_flower_{n}_bloomed", exit_time=1)],
    }


def buddha():
    # Waits out of sight in "game_hotoke_in_end". A visit: down from the sky (2 s), hovering
    # while the girl prays (3 s), the blessing (1.5 s), glowing with its aura (1.5 s), the
    # aura fading (1.5 s), up and away (1.5 s): the dog's look changes 10 s after the call,
    # as the buddha leaves. "hotoke_on_last" (4 s after the third call) turns the hover into
    # the farewell "game_hotoke_2 0". The ending plays "game_hotoke_in" (the arrival in the
    # end screen), which ends where a visit waits.
    hover = ("game_hotoke_2", "game_hotoke_3")
    return {
        "entry": "game_hotoke_in_end",
        "parameters": params(triggers=["hotoke_on", "hotoke_on_last"]),
        "states": [
            state("game_hotoke_in_end", 1.0, loop=True),
            state("game_hotoke_1", 2.0, hooks=["game_hotoke_1_se"]),
            state("game_hotoke_2", 3.0),
            state("game_hotoke_3", 1.5),
            state("game_hotoke_4", 1.5),
            state("game_hotoke_5", 1.5),
            state("game_hotoke_2 0", 3.0),
            state("game_hotoke_6", 1.5),
            state("game_hotoke_0", 1.0, loop=True),
            state("game_hotoke_in", 2.0),
        ],
        "transitions": [
            on("game_hotoke_in_end", "game_hotoke_1", trig("hotoke_on")),
            on("game_hotoke_0", "game_hotoke_1", trig("hotoke_on")),
            on("game_hotoke_1", "game_hotoke_2", exit_time=1),
            *[on(h, "game_hotoke_2 0", trig("hotoke_on_last")) for h in hover],
            on("game_hotoke_2", "game_hotoke_3", exit_time=1),
            on("game_hotoke_3", "game_hotoke_4", exit_time=1),
            on("game_hotoke_4", "game_hotoke_5", exit_time=1),
            on("game_hotoke_5", "game_hotoke_6", exit_time=1),
            on("game_hotoke_2 0", "game_hotoke_4", exit_time=1),
            on("game_hotoke_6", "game_hotoke_0", exit_time=1),
            on("game_hotoke_in", "game_hotoke_in_end", exit_time=1),
        ],
    }


def goko():
    # The halo's rule hides its sprite once "goko_disappear" is past 0.99, so the state lasts a
    # little beyond its clip before the halo rests, out of sight, in "goko_idle"; a halo left
    # in "goko_disappear" would hide itself again in the very frame it is called up.
    return {
        "entry": "goko_idle",
        "parameters": params(triggers=["goko_out"]),
        "states": [
            state("goko_idle", 1.0, loop=True),
            state("goko_appear", 1.0),
            state("goko_disappear", 1.0),
        ],
        "transitions": [on("goko_appear", "goko_disappear", trig("goko_out")),
                        on("goko_disappear", "goko_idle", exit_time=1.05)],
    }


GRAPHS = {
    "game_girl": girl,
    "game_bear_01": bear,
    "game_hitsuji_addA": sheep_a,
    "game_hitsuji_addB": sheep_b,
    "game_hitsuji": plain_sheep,
    "game_newdogs": new_dogs,
    "game_newdogs_honban": puppy,
    "game_flower_1": lambda: flower(1),
    "game_flower_2": lambda: flower(2),
    "game_flower_3": lambda: flower(3),
    "game_hotoke": buddha,
    "goko": goko,
}


def main():
    out = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    for name, build in GRAPHS.items():
        write(os.path.join(out, name + ".json"), build())
    print(", ".join(GRAPHS))


if __name__ == "__main__":
    main()
