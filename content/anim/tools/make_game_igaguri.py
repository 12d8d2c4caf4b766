#!/usr/bin/env python3
"""Writes the dog's animation graph, content/anim/game_igaguri.json, and the puppet clip of
each of its states, content/anim/game_igaguri.clips.json. Run by hand after a change and
commit both outputs: the game loads the JSON files, never this script.

    python3 content/anim/tools/make_game_igaguri.py

Every manual state exists in three looks (base, ke1, ke2) whose names do not follow one
pattern, so each role below lists its three names. Transitions are written once per role and
expanded over the looks.

Puppet clips: each state names the clip family that draws it; the art engineer draws one pose
set per family and look. The families:

    stay          resting flat on the mat
    pant_stay     resting, panting (tongue out, chest heaving)
    pant          the short pause at the top before the bear comes
    rise          the torso lifting from flat to upright
    heavy_rise    the same, visibly heavier (sweat, wobble)
    top           the curled pose at the top
    lowering      the way back down
    lowering_end  the last bit of the way down and the bump on the mat
    hold2         holding the curl, trembling
    hold3         holding the curl with grim determination
    go_vision     the zoom into the dog's eyes
    melt          slumping into a puddle
    bark          the bark after meeting the new dogs' rhythm
    girl_stay     resting beside the girl
    girl_lie_down lying down beside the girl as her phase starts
    girl_rise     rising together with the girl
    girl_top      arriving at the top beside her (the counted sit-up)
    girl_hold     swaying at the top while she exercises
    girl_lie_back lying back from the top
    girl_floor    the bump on the mat beside her
    bear_surprise the start of surprise as the bear bursts in
    bear_tremble  trembling wide-eyed while the bear flexes beside the dog
    bear_leaves   relief as the bear leaves
    bear          the bear's whole visit in one clip (its automatic start)
    elephant_push pushing the elephant's trunk away
    elephant_suck being sucked and sprayed by the elephant
    look_change   the change of coat when the buddha leaves
    auto_situp    the automatic mode's sit-up (rest, rise, top, lowering, water)

Lengths are seconds at playback speed 1. The states that follow the button carry the
parameter "speed" (0.2 forward, -0.2 backward). The rules ask for the top once a rise passes
normalized time 0.4, but the rise goes on to RISE_TOP before it leaves, so that the effort
voice, which sounds past 0.55 of a rise, is heard in the player's own sit-ups too; a rise of
0.15 s gets there after about half a second of holding, and a whole sit-up with an immediate
release takes about a second and a quarter.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "art", "tools"))
from jsonfile import write  # noqa: E402

LOOKS = ("base", "ke1", "ke2")

# Where a rise (the dog's own or the joint one with the girl) gives way to its top. Past the
# voice's 0.55, with room for several frames in between: the voice is played by a frame rule
# that sees the state of the last evaluation, so a rise that left at 0.55 would never be heard.
RISE_TOP = 0.7
RISE_LENGTH = 0.15

# role: (base, ke1, ke2)
NAMES = {
    "stay": ("stay", "game_dog_ke1_stay", "game_dog_ke2_stay"),
    "stay2": ("stay_2", "game_dog_ke1_stay_2", "game_dog_ke2_stay_2"),
    "pant_stay": ("hukkin_ha_stay", "hukkin_ha_stay_ke1", "hukkin_ha_stay_ke2"),
    "girl_stay": ("game_girl_hukkin_stay", "game_girl_hukkin_stay_ke1", "game_girl_hukkin_stay_ke2"),
    "heavy": ("hukkin_honban_omomi", "hukkin_honban_omomi_ke1", "hukkin_honban_omomi_ke2"),
    "rise": ("hukkin_honban_2-1", "game_dog_ke1_honban_2-1", "game_dog_ke2_honban_2-1"),
    "girl_rise": ("game_girl_hukkin_02-1", "game_girl_hukkin_02-1_ke1", "game_girl_hukkin_02-1_ke2"),
    "top": ("hukkin_honban_2-2", "game_dog_ke1_honban_2-2", "game_dog_ke2_honban_2-2"),
    "lowering": ("hukkin_off_2", "game_dog_ke1_hukkin_off_2", "game_dog_ke2_hukkin_off_2"),
    "lowering_end": ("hukkin_off_honban_2_end", "game_dog_ke1_hukkin_off_2_end", "game_dog_ke2_hukkin_off_2_end"),
    "girl_start": ("game_girl_hukkin_01", "game_girl_hukkin_01_ke1", "game_girl_hukkin_01_ke2"),
    "girl_situp": ("game_girl_hukkin_03", "game_girl_hukkin_03_ke1", "game_girl_hukkin_03_ke2"),
    "girl_loop": ("game_girl_hukkin_03_loop", "game_girl_hukkin_03_ke1_loop", "game_girl_hukkin_03_ke2_loop"),
    "girl_restart": ("game_girl_hukkin_01 0", "game_girl_hukkin_01_ke1 0", "game_girl_hukkin_01_ke2 0"),
    "girl_floor": ("game_girl_hukkin_01_yuka", "game_girl_hukkin_01_yuka_ke1", "game_girl_hukkin_01_yuka_ke2"),
    "off_rest": ("hukkin_off 0", "game_dog_ke1_hukkin_off_2 0", "game_dog_ke2_hukkin_off_2 0"),
    "ha": ("hukkin_ha", "hukkin_ha_ke1", "hukkin_ha_ke2"),
    "bear1": ("game_bear_igaguri_01", "game_bear_igaguri_01_ke1", "game_bear_igaguri_01_ke2"),
    "bear2": ("game_bear_igaguri_02", "game_bear_igaguri_02_ke1", "game_bear_igaguri_02_ke2"),
    "bear3": ("game_bear_igaguri_03", "game_bear_igaguri_03_ke1", "game_bear_igaguri_03_ke2"),
    "ele_enter": ("hukkin_honban_2-1_ele_enter", "game_dog_ke1_honban_2-1_ele_enter", "game_dog_ke2_honban_2-1_ele_enter"),
    "ele_loop": ("hukkin_honban_2-1_ele_loop", "game_dog_ke1_honban_2-1_ele_loop", "game_dog_ke2_honban_2-1_ele_loop"),
    "ele_push": ("hukkin_honban_2-1_ele_push", "game_dog_ke1_honban_2-1_ele_push", "game_dog_ke2_honban_2-1_ele_push"),
    "ele_transition": ("hukkin_honban_2-1_ele_transition", "game_dog_ke1_ele_transition", "game_dog_ke2_ele_transition"),
    "ele_strong": ("hukkin_honban_2-1_ele_loop_strong", "game_dog_ke1_ele_loop_strong", "game_dog_ke2_ele_loop_strong"),
    "ele_exhaling": ("hukkin_honban_2-1_ele_exhaling", "game_dog_ke1_ele_exhaling", "game_dog_ke2_ele_exhaling"),
    "hold2": ("hukkin_honban_add_2", "hukkin_honban_add_2_ke1", "hukkin_honban_add_2_ke2"),
    "hold2b": ("hukkin_honban_add_2_2", "hukkin_honban_add_2_ke1 0", "hukkin_honban_add_2_ke2 0"),
    "hold3": ("hukkin_honban_add_3", "hukkin_honban_add_3_ke1", "hukkin_honban_add_3_ke2"),
    "hold3b": ("hukkin_honban_add_3 0", "hukkin_honban_add_3_ke1 0", "hukkin_honban_add_3_ke2 0"),
    "go_vision": ("hukkin_GoToVision", "hukkin_GoToVision_ke1", "hukkin_GoToVision_ke2"),
    "go_bark": ("hukkin_off_2_go_bark", "game_dog_ke1_hukkin_off_2_go_bark", "game_dog_ke2_hukkin_off_2_go_bark"),
    "bark": ("game_dog_bark", "game_dog_bark_ke1", "game_dog_bark_ke2"),
}

# role: clip family, length, extra state fields. "follows" marks the states whose playback
# follows the float "speed" that the rules set.
ROLES = {
    "stay": ("stay", 1.0, {"loop": True}),
    "stay2": ("stay", 0.3, {}),
    "pant_stay": ("pant_stay", 0.8, {"loop": True}),
    "girl_stay": ("girl_stay", 1.0, {"loop": True}),
    "heavy": ("heavy_rise", 0.4, {"follows": True}),
    "rise": ("rise", RISE_LENGTH, {"follows": True}),
    "girl_rise": ("girl_rise", RISE_LENGTH, {"follows": True}),
    "top": ("top", 0.5, {}),
    "lowering": ("lowering", 0.1, {"follows": True}),
    "lowering_end": ("lowering_end", 0.25, {}),
    "girl_start": ("girl_lie_down", 0.15, {"follows": True}),
    "girl_situp": ("girl_top", 0.5, {}),
    "girl_loop": ("girl_hold", 1.2, {"loop": True}),
    "girl_restart": ("girl_lie_back", 0.1, {"follows": True}),
    "girl_floor": ("girl_floor", 0.25, {}),
    "off_rest": ("lowering_end", 0.5, {}),
    "ha": ("pant", 1.2, {}),
    "bear1": ("bear_surprise", 1.0, {}),
    "bear2": ("bear_tremble", 2.0, {}),
    "bear3": ("bear_leaves", 1.0, {}),
    "ele_enter": ("elephant_push", 0.2, {"follows": True}),
    "ele_loop": ("elephant_push", 0.8, {"loop": True}),
    "ele_push": ("elephant_push", 0.25, {}),
    "ele_transition": ("elephant_suck", 0.6, {}),
    "ele_strong": ("elephant_suck", 2.0, {}),
    "ele_exhaling": ("elephant_suck", 1.5, {}),
    "hold2": ("hold2", 0.5, {"follows": True}),
    "hold2b": ("hold2", 0.5, {"follows": True}),
    "hold3": ("hold3", 0.4, {"follows": True}),
    "hold3b": ("hold3", 0.4, {"follows": True}),
    "go_vision": ("go_vision", 0.7, {}),
    "go_bark": ("bark", 0.5, {}),
    "bark": ("bark", 1.2, {}),
}

# Hooks per role: one class for all three looks, or one per look.
HOOKS = {
    "top": [("visibleCount", "visibleCount_ke1", "visibleCount_ke2"), "hukkin_honban_2_2_se"],
    "girl_situp": [("girl_stay_counter", "girl_stay_counter_ke1", "girl_stay_counter_ke2"), "game_girl_hukkin_03_se"],
    "stay": [("stay_counter", "ke1_counter", "ke2_counter")],
    "rise": [("hukkin_honban_2_1_controller", None, None)],
    "bear2": ["bear_counter"],
    "bear3": ["game_bear_03_se"],
    "hold2": ["hukkin_honban_add_2_se"],
    "hold2b": ["hukkin_hunhun"],
    "hold3": ["hukkin_honban_add_3_se"],
    "ha": ["hukkin_ha_se"],
    "pant_stay": ["hukkin_ha_se_loop"],
    "bark": ["game_dog_bark_se"],
    "girl_restart": ["game_girl_hukkin_01_0_se"],
    "heavy": ["hukkin_honban_omomi_se"],
    "lowering": ["hukkin_off_2_se"],
    "lowering_end": ["hukkin_off_honban_2_end_se"],
    "girl_start": ["game_girl_hukkin_01_se"],
    "girl_floor": ["game_girl_hukkin_01_yuka"],
    "off_rest": ["hukkin_off_0_se"],
}

# Clip events per role: (normalized time, operation). The rise calls its sit-up sound event
# near the mat, so a rise that sinks back and comes up again calls it twice in one cycle.
EVENTS = {
    "rise": [(0.15, "secondSitupSounds_BeforeTouchingGround"), (0.3, "mouse_loop_bool_true")],
    "lowering": [(0.9, "secondReleasingSounds_BeforeTouchingGround"), (0.95, "mouse_loop_bool_false")],
    "ele_exhaling": [(0.5, "play_afterexhaling")],
}

# Transitions per role: (to role, conditions, extra). A condition is a trigger name, or
# (name, "true"/"false") for a bool. Triggers set in the same frame as the one a transition
# waits for are listed with it, so the transition consumes both and none lingers.
def manual_transitions(look):
    t = [
        ("stay", "girl_start", ["girl_hukkin_on"], {"startTime": 0.8}),
        ("stay", "heavy", ["hukkin_trigger_omomi"], {}),
        ("stay", "rise", ["hukkin_trigger"], {}),
        ("stay2", "stay", [], {"exitTime": 1}),
        ("pant_stay", "heavy", ["hukkin_trigger_omomi"], {}),
        ("pant_stay", "rise", ["hukkin_trigger"], {}),
        ("girl_stay", "off_rest", ["girl_hukkin_off_2"], {}),
        ("girl_stay", "girl_rise", ["hukkin_trigger"], {}),
        # The base heavy rise also gets the rise rule, which sets "go_hukkin2-2" past 0.4: a
        # heavy rise that sinks back takes that trigger along instead of leaving it for the
        # next rise.
        ("heavy", "stay", ["back_stay", "go_hukkin2-2"], {}),
        ("heavy", "stay", ["back_stay"], {}),
        ("heavy", "rise", ["go_hukkin_2-1"], {"startTime": 0.4}),
        # "go_hukkin2-2" waits for RISE_TOP, so a rise released or turned aside before it
        # takes the trigger along; left set, it would lift a later rise to the top that no
        # rule asked for (a girl rise after the clapping).
        ("rise", "top", ["go_hukkin2-2"], {"exitTime": RISE_TOP}),
        ("rise", "ele_enter", ["elephant_enter", "go_hukkin2-2"], {}),
        ("rise", "ele_enter", ["elephant_enter"], {}),
        ("rise", "stay", ["back_stay", "go_hukkin2-2"], {}),
        ("rise", "stay", ["back_stay"], {}),
        ("girl_rise", "girl_situp", ["go_hukkin2-2"], {"exitTime": RISE_TOP}),
        ("girl_rise", "ele_enter", ["elephant_enter", "go_hukkin2-2"], {}),
        ("girl_rise", "ele_enter", ["elephant_enter"], {}),
        ("girl_rise", "girl_stay", ["back_stay", "go_hukkin2-2"], {}),
        ("girl_rise", "girl_stay", ["back_stay"], {}),
        ("top", "girl_start", ["hukkin_off", "girl_hukkin_on"], {}),
        ("top", "ha", ["go_ha"], {}),
        ("top", "lowering", ["hukkin_off"], {}),
        ("top", "hold2", ["go_add2"], {}),
        ("lowering", "girl_start", ["girl_hukkin_on"], {}),
        ("lowering", "hold2", ["go_add2"], {}),
        ("lowering", "lowering_end", [], {"exitTime": 1}),
        ("lowering_end", "pant_stay", ["go_ha_stay"], {"exitTime": 1}),
        ("lowering_end", "stay", [], {"exitTime": 1}),
        ("girl_start", "girl_stay", [], {"exitTime": 1}),
        ("girl_situp", "girl_restart", ["girl_loop_continue"], {}),
        ("girl_situp", "girl_loop", [], {"exitTime": 1}),
        ("girl_loop", "girl_restart", ["girl_loop_continue"], {}),
        ("girl_restart", "girl_floor", [], {"exitTime": 1}),
        ("girl_floor", "girl_stay", [], {"exitTime": 1}),
        ("off_rest", "stay2", [], {"exitTime": 1}),
        ("ha", "bear1", ["bear_on"], {"exitTime": 1}),
        ("bear1", "bear2", [], {"exitTime": 1}),
        ("bear2", "bear3", [], {"exitTime": 1}),
        ("bear3", "lowering", [], {"exitTime": 1}),
        ("ele_enter", "ele_loop", [], {"exitTime": 1}),
        ("ele_loop", "top", ["elephant_out", "elephant_push"], {}),
        ("ele_loop", "top", ["elephant_out"], {}),
        ("ele_loop", "ele_push", ["elephant_push"], {}),
        ("ele_push", "ele_loop", [], {"exitTime": 1}),
        ("ele_transition", "ele_strong", [], {"exitTime": 1}),
        ("ele_strong", "ele_exhaling", [], {"exitTime": 1}),
        ("ele_exhaling", "lowering_end", [], {"exitTime": 1}),
        ("hold2", "hold3", ["go_add3"], {}),
        ("hold2b", "hold3", ["go_add3"], {}),
        ("go_bark", "bark", [], {"exitTime": 1}),
        ("bark", "stay", [], {"exitTime": 1}),
    ]
    return t


# The base-look-only states: the melt, the change of look and automatic mode.
# name: (clip family, length, extra fields, hooks, events)
SINGLE = {
    "game_melt_2": ("melt", 10.0, {}, [], []),
    # The change of look, behind "go_ke" (set when the buddha leaves) and the way back.
    "game_dog_ke0-1": ("look_change", 1.5, {}, [], []),
    "game_dog_ke1-2": ("look_change", 1.5, {}, [], []),
    "game_dog_ke2-0_rev": ("look_change", 1.0, {}, [], []),
    "game_dog_ke1-0_rev": ("look_change", 1.0, {}, [], []),
    # Automatic mode: the dog's own sit-up loop from "stay_auto".
    "stay_auto": ("auto_situp", 1.0, {}, ["auto_debug_turtle_on"], []),
    "stay_auto 0": ("auto_situp", 0.6, {}, ["hukkin_stay_auto"], []),
    "hukkin_honban_2-1_auto": ("auto_situp", 0.8, {}, [], [(0.3, "mouse_loop_bool_true")]),
    "hukkin_honban_2-2_auto": ("auto_situp", 0.4, {}, ["visibleCount_auto", "autoSitups_counter", "hukkin_honban_2_2_se"], []),
    "hukkin_off_2_auto": ("auto_situp", 0.6, {}, ["hukkin_off_2_se"], [(0.95, "mouse_loop_bool_false")]),
    "hukkin_off_honban_2_end_auto": ("auto_situp", 0.3, {}, ["hukkin_off_honban_2_end_se"], []),
    "hukkin_off_honban_2_end_auto_water": ("auto_situp", 1.5, {}, ["hukkin_off_honban_2_end_se"], []),
    "game_bear_igaguri_01_auto": ("bear", 1.2, {}, ["hukkin_auto_activeBear"], []),
    "hukkin_ele_loop_auto": ("elephant_push", 0.8, {"loop": True}, [], []),
    "hukkin_honban_2-1_ele_transition_auto": ("elephant_suck", 0.6, {}, [], []),
    "hukkin_honban_2-1_ele_loop_strong_auto": ("elephant_suck", 2.0, {}, [], []),
    "hukkin_honban_2-1_ele_exhaling_autoMode": ("elephant_suck", 1.5, {}, [], [(0.5, "play_afterexhaling_autoMode")]),
    "game_melt_2_autoMode": ("melt", 3.0, {}, [], []),
    "hukkin_ele_exit_auto": ("elephant_push", 0.6, {}, [], []),
}

SINGLE_TRANSITIONS = [
    ("stay", "game_dog_ke0-1", ["go_ke"], {}),
    ("game_dog_ke0-1", "game_dog_ke1_stay", [], {"exitTime": 1}),
    ("game_dog_ke1_stay", "game_dog_ke1-2", ["go_ke"], {}),
    ("game_dog_ke1-2", "game_dog_ke2_stay", [], {"exitTime": 1}),
    # Back to the base look after the third buddha: through the ke1 coat, on the way of which
    # the small buddha shows up.
    ("game_dog_ke2-0_rev", "game_dog_ke1-0_rev", [], {"exitTime": 1}),
    ("game_dog_ke1-0_rev", "stay", [], {"exitTime": 1}),
    ("stay_auto", "stay_auto 0", [], {"exitTime": 1}),
    # A dropping on its way down holds the dog at rest.
    ("stay_auto 0", "hukkin_honban_2-1_auto", [("whileBirdPoo", "false")], {"exitTime": 1}),
    ("hukkin_honban_2-1_auto", "hukkin_ele_loop_auto", [("elephant_auto", "true")], {"exitTime": 1}),
    ("hukkin_honban_2-1_auto", "hukkin_honban_2-2_auto", [], {"exitTime": 1}),
    ("hukkin_honban_2-2_auto", "hukkin_off_2_auto", [], {"exitTime": 1}),
    # Every third automatic sit-up the schedule sets "hukkin_auto_water": a drink, then the bear.
    ("hukkin_off_2_auto", "hukkin_off_honban_2_end_auto_water", ["hukkin_auto_water"], {"exitTime": 1}),
    ("hukkin_off_2_auto", "hukkin_off_honban_2_end_auto", [], {"exitTime": 1}),
    ("hukkin_off_honban_2_end_auto", "stay_auto 0", [], {"exitTime": 1}),
    ("hukkin_off_honban_2_end_auto_water", "game_bear_igaguri_01_auto", [], {"exitTime": 1}),
    ("game_bear_igaguri_01_auto", "stay_auto 0", [], {"exitTime": 1}),
    # The schedule plays the transition after 3 s in the loop; a loop the elephant leaves ends.
    ("hukkin_ele_loop_auto", "hukkin_ele_exit_auto", [("elephant_auto", "false")], {}),
    ("hukkin_honban_2-1_ele_transition_auto", "hukkin_honban_2-1_ele_loop_strong_auto", [], {"exitTime": 1}),
    ("hukkin_honban_2-1_ele_loop_strong_auto", "hukkin_honban_2-1_ele_exhaling_autoMode", [], {"exitTime": 1}),
    ("hukkin_honban_2-1_ele_exhaling_autoMode", "game_melt_2_autoMode", [], {"exitTime": 1}),
    ("game_melt_2_autoMode", "hukkin_ele_exit_auto", [], {"exitTime": 1}),
    ("hukkin_ele_exit_auto", "hukkin_off_2_auto", [], {"exitTime": 1}),
]

COUNTING_HOOKS = {"visibleCount", "visibleCount_ke1", "visibleCount_ke2", "visibleCount_auto",
                  "girl_stay_counter", "girl_stay_counter_ke1", "girl_stay_counter_ke2"}

TRIGGERS = [
    "hukkin_off", "hukkin_trigger", "hukkin_trigger_omomi", "go_ha_stay", "back_stay", "go_hukkin_2-1",
    "go_hukkin2-2", "go_add2", "elephant_enter", "elephant_push", "elephant_out", "go_add3",
    "girl_loop_continue", "girl_hukkin_on", "girl_hukkin_off_2", "girl_hukkin_loop", "go_ha", "bear_on",
    "hukkin_auto_water", "go_ke",
]
BOOLS = ["elephant_auto", "whileBirdPoo"]


def conditions(names):
    out = []
    for c in names:
        if isinstance(c, tuple):
            out.append({"param": c[0], "is": c[1]})
        else:
            out.append({"param": c, "is": "set"})
    return out


def transition(src, dst, conds, extra):
    t = {"from": src, "to": dst}
    if conds:
        t["conditions"] = conditions(conds)
    t.update(extra)
    return t


def state(name, length, extra, hooks, events):
    s = {"name": name, "length": length}
    if extra.get("loop"):
        s["loop"] = True
    if extra.get("follows"):
        s["speedParameter"] = "speed"
    if hooks:
        s["hooks"] = hooks
    if events:
        s["events"] = [{"time": t, "call": op} for t, op in events]
    return s


def build():
    states, clips, transitions = [], {}, []
    for role, (family, length, extra) in ROLES.items():
        for i, look in enumerate(LOOKS):
            hooks = []
            for h in HOOKS.get(role, []):
                name = h[i] if isinstance(h, tuple) else h
                if name:
                    hooks.append(name)
            name = NAMES[role][i]
            states.append(state(name, length, extra, hooks, EVENTS.get(role, [])))
            clips[name] = {"clip": family, "look": look}
    for name, (family, length, extra, hooks, events) in SINGLE.items():
        states.append(state(name, length, extra, hooks, events))
        clips[name] = {"clip": family, "look": "base"}
    for i in range(len(LOOKS)):
        for src, dst, conds, extra in manual_transitions(i):
            transitions.append(transition(NAMES[src][i], NAMES[dst][i], conds, extra))
    for src, dst, conds, extra in SINGLE_TRANSITIONS:
        transitions.append(transition(src, dst, conds, extra))
    # The schedule looks its seven counters up every frame, first hook first: the states that
    # carry them come first, so each lookup ends within a few hooks.
    states.sort(key=lambda st: 0 if set(st.get("hooks", [])) & COUNTING_HOOKS else 1)
    parameters = [{"name": "speed", "type": "float", "default": 0.2}]
    parameters += [{"name": b, "type": "bool"} for b in BOOLS]
    parameters += [{"name": t, "type": "trigger"} for t in TRIGGERS]
    graph = {"entry": "stay", "parameters": parameters, "states": states, "transitions": transitions}
    return graph, {"states": clips}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.dirname(here)
    graph, clips = build()
    write(os.path.join(out, "game_igaguri.json"), graph)
    write(os.path.join(out, "game_igaguri.clips.json"), clips)
    print(f"{len(graph['states'])} states, {len(graph['transitions'])} transitions")


if __name__ == "__main__":
    main()
