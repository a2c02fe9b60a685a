#!/usr/bin/env python3
"""Writes Ringvale's SVG artwork under assets/.

The artwork is flat shapes in the game's palette, kept to the SVG subset the
renderer draws: paths and basic shapes, hex colours, opacity, transforms and
gradients with percent coordinates; no text, <use>, clip paths, masks, filters
or nested <svg>. Run it from anywhere; it rewrites every file it owns.

Figure layers (bodies, gear, belts, heads) share one 400 x 600 canvas, so a
head drawn over any body sits on its neck and gear lines up with its family.
"""
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

ARENA = "#12131A"
SURFACE = "#1D2030"
RAISED = "#272B40"
LINE = "#3A3F5C"
TEXT = "#F2F3F7"
MUTED = "#9AA0BC"
ACCENT = "#E8463A"
GOLD = "#F2C14E"
GOLD_DARK = "#B8862B"
GAIN = "#3DBE6B"
LOSS = "#E5484D"
WARN = "#F59F3A"
HIGHFLYER = "#3FA7F5"
POWERHOUSE = "#E8463A"
BRAWLER = "#F2913A"
TECHNICAL = "#8E6CF0"
STYLE_COLOURS = [HIGHFLYER, POWERHOUSE, BRAWLER, TECHNICAL]
SKINS = ["#F3CFA9", "#DDA46E", "#B07442", "#73472A"]
SHADE = "#000000"

written = []


def svg(w, h, body, grads=""):
    defs = f"<defs>{grads}</defs>" if grads else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f"{defs}{body}</svg>\n")


def write(rel, text):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)
    written.append(rel)


def lin(gid, top, bottom, x2="0%", y2="100%"):
    return (f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="{x2}" y2="{y2}">'
            f'<stop offset="0%" stop-color="{top}"/><stop offset="100%" stop-color="{bottom}"/></linearGradient>')


def rad(gid, inner, outer, inner_op=1, outer_op=1):
    return (f'<radialGradient id="{gid}" cx="50%" cy="50%" r="50%">'
            f'<stop offset="0%" stop-color="{inner}" stop-opacity="{inner_op}"/>'
            f'<stop offset="100%" stop-color="{outer}" stop-opacity="{outer_op}"/></radialGradient>')


def mix(a, b, t):
    a = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(a, b))


def dark(c, t=0.35):
    return mix(c, "#000000", t)


def light(c, t=0.35):
    return mix(c, "#FFFFFF", t)


def star(cx, cy, r_out, r_in, points, rot=0.0):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = rot + math.pi * i / points - math.pi / 2
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


def shadow(cx, cy, rx, ry, op=0.35):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{SHADE}" opacity="{op}"/>'


def shine(d):
    """The light top-left highlight laid over a shape."""
    return f'<path d="{d}" fill="#FFFFFF" opacity="0.18"/>'


def limb(x1, y1, x2, y2, width, colour):
    return (f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{colour}" '
            f'stroke-width="{width}" stroke-linecap="round"/>')


# ---------------------------------------------------------------------------
# Figures: the four families share these anchors (400 x 600 canvas).
NECK_TOP, WAIST, FEET = 150, 330, 585

# Per family: shoulder half-width, waist half-width, hip half-width, arm and
# leg thickness, how far the hands reach out, belly bulge.
FAMILIES = {
    "powerhouse": dict(sh=150, wa=100, hip=104, arm=58, leg=64, hand=156, belly=0),  # fists end 8 inside the box
    "highflyer": dict(sh=98, wa=66, hip=70, arm=34, leg=40, hand=128, belly=0),
    "brawler": dict(sh=128, wa=112, hip=100, arm=52, leg=56, hand=152, belly=28),
    "technical": dict(sh=116, wa=78, hip=82, arm=42, leg=48, hand=140, belly=0),
}


def torso_path(f):
    sh, wa, belly = f["sh"], f["wa"], f["belly"]
    return (f"M{200 - 34},{NECK_TOP + 28} L{200 - sh},{NECK_TOP + 52} "
            f"Q{200 - sh - 8},{NECK_TOP + 70} {200 - sh + 10},{NECK_TOP + 120} "
            f"Q{200 - wa - belly},{WAIST - 50} {200 - wa},{WAIST + 10} "
            f"L{200 + wa},{WAIST + 10} Q{200 + wa + belly},{WAIST - 50} {200 + sh - 10},{NECK_TOP + 120} "
            f"Q{200 + sh + 8},{NECK_TOP + 70} {200 + sh},{NECK_TOP + 52} L{200 + 34},{NECK_TOP + 28} Z")


def body_layers(family, trunks, variant):
    """A body as two layers: the skin, drawn in white and shaded by darker
    greys, so that the figure tints it with the head's tone (a tint multiplies,
    so every shade keeps its share of the tone), and the outfit over it."""
    f = FAMILIES[family]
    sh, hip, arm, leg, hand = f["sh"], f["hip"], f["arm"], f["leg"], f["hand"]
    skin = "#FFFFFF"
    skin_d = dark(skin, 0.18)
    sk = [shadow(200, FEET + 2, hip + 70, 14)]
    out = []
    # Legs, with boots in the outfit.
    for side in (-1, 1):
        x_hip = 200 + side * (hip - leg / 2)
        x_foot = 200 + side * (hip - leg / 2 + 12)
        sk.append(limb(x_hip, WAIST + 40, x_foot, FEET - 40, leg, skin_d if side > 0 else skin))
        out.append(f'<rect x="{x_foot - leg / 2 - 6}" y="{FEET - 78}" width="{leg + 12}" height="74" rx="14" '
                   f'fill="{dark(trunks, 0.45)}"/>')
        out.append(f'<rect x="{x_foot - leg / 2 - 12 if side < 0 else x_foot - leg / 2 - 6}" y="{FEET - 22}" '
                   f'width="{leg + 18}" height="20" rx="8" fill="{dark(trunks, 0.6)}"/>')
    # Arms hang out from the shoulders, hands in fists.
    for side in (-1, 1):
        x_sh = 200 + side * (sh - arm / 2)
        x_hand = 200 + side * hand
        col = skin if side < 0 else skin_d
        sk.append(limb(x_sh, NECK_TOP + 70, x_hand, WAIST + 20, arm, col))
        sk.append(f'<circle cx="{x_hand}" cy="{WAIST + 36}" r="{arm * 0.62:.0f}" fill="{col}"/>')
    # Neck, torso, chest and belly lines.
    sk.append(f'<rect x="176" y="{NECK_TOP - 10}" width="48" height="52" rx="12" fill="{skin_d}"/>')
    sk.append(f'<path d="{torso_path(f)}" fill="{skin}"/>')
    sk.append(f'<path d="M{200 - sh / 2},{NECK_TOP + 104} Q{200 - sh / 4},{NECK_TOP + 120} 200,{NECK_TOP + 104} '
              f'Q{200 + sh / 4},{NECK_TOP + 120} {200 + sh / 2},{NECK_TOP + 104}" fill="none" '
              f'stroke="{dark(skin, 0.28)}" stroke-width="5" stroke-linecap="round"/>')
    # The light top-left highlight sits over the tinted skin.
    out.append(f'<path d="M{200 - sh + 20},{NECK_TOP + 70} Q{200 - sh / 2},{NECK_TOP + 48} 200,{NECK_TOP + 56} '
               f'Q{200 - sh / 3},{NECK_TOP + 90} {200 - sh + 28},{NECK_TOP + 120} Z" fill="#FFFFFF" opacity="0.16"/>')
    # Trunks (or long tights for the lean family, jeans for the heavy one).
    if family == "highflyer":
        out.append(f'<path d="M{200 - hip},{WAIST} L{200 + hip},{WAIST} L{200 + hip - 2},{FEET - 80} '
                   f'L{200 + 16},{FEET - 80} L200,{WAIST + 90} L{200 - 16},{FEET - 80} L{200 - hip + 2},{FEET - 80} Z" '
                   f'fill="{trunks}"/>')
        out.append(f'<path d="M{200 - hip + 8},{WAIST + 40} L{200 - hip + 22},{FEET - 90}" stroke="{light(trunks, 0.4)}" '
                   f'stroke-width="8" stroke-linecap="round"/>')
    elif family == "brawler":
        out.append(f'<path d="M{200 - hip - 4},{WAIST} L{200 + hip + 4},{WAIST} L{200 + hip + 2},{FEET - 76} '
                   f'L{200 + 14},{FEET - 76} L200,{WAIST + 80} L{200 - 14},{FEET - 76} L{200 - hip - 2},{FEET - 76} Z" '
                   f'fill="{trunks}"/>')
        out.append(f'<rect x="{200 - hip - 4}" y="{WAIST - 4}" width="{2 * hip + 8}" height="22" rx="6" '
                   f'fill="{dark(trunks, 0.4)}"/>')
    else:
        out.append(f'<path d="M{200 - hip},{WAIST} L{200 + hip},{WAIST} L{200 + hip + 6},{WAIST + 92} '
                   f'L{200 + 12},{WAIST + 92} L200,{WAIST + 70} L{200 - 12},{WAIST + 92} L{200 - hip - 6},{WAIST + 92} Z" '
                   f'fill="{trunks}"/>')
        out.append(f'<rect x="{200 - hip}" y="{WAIST}" width="{2 * hip}" height="16" fill="{dark(trunks, 0.3)}"/>')
    if variant == "b":
        # A stripe down the trunks tells the B body apart.
        out.append(f'<rect x="{200 - hip + 10}" y="{WAIST + 18}" width="12" height="60" rx="6" fill="{GOLD}"/>')
        out.append(f'<rect x="{200 + hip - 22}" y="{WAIST + 18}" width="12" height="60" rx="6" fill="{GOLD}"/>')
    if variant == "c":
        out.append(f'<polygon points="{star(200, WAIST + 44, 22, 10, 5)}" fill="{GOLD}"/>')
    return svg(400, 600, "".join(sk)), svg(400, 600, "".join(out))


# Bodies carry no skin tone of their own: the figure tints the skin layer
# with the tone of the head it wears.
BODIES = [
    ("powera", "powerhouse", POWERHOUSE, "a"),
    ("powerb", "powerhouse", "#2A2F4A", "b"),
    ("powerc", "powerhouse", GOLD_DARK, "c"),
    ("technical", "technical", TECHNICAL, "a"),
    ("technicalb", "technical", "#1F6F5C", "b"),
    ("highflyer", "highflyer", HIGHFLYER, "a"),
    ("highflyerb", "highflyer", "#D04AA0", "b"),
    ("brawler", "brawler", "#3B5B8C", "a"),
    ("brawlerb", "brawler", "#5A4632", "b"),
]


# ---------------------------------------------------------------------------
# Gear: pieces drawn over their family's silhouette.
def gear_piece(key):
    family = {"P": "powerhouse", "HF": "highflyer", "B": "brawler", "T": "technical"}.get(key.split("-")[0], "powerhouse")
    f = FAMILIES[family]
    sh, wa, hip, leg, arm, hand = f["sh"], f["wa"], f["hip"], f["leg"], f["arm"], f["hand"]
    o = []
    if key == "P-STRAPS":
        for side in (-1, 1):
            o.append(f'<path d="M{200 + side * 40},{NECK_TOP + 36} L{200 + side * (wa - 10)},{WAIST + 6}" '
                     f'stroke="{POWERHOUSE}" stroke-width="26" stroke-linecap="round"/>')
        o.append(f'<rect x="{200 - wa}" y="{WAIST - 40}" width="{2 * wa}" height="50" rx="10" fill="{POWERHOUSE}"/>')
    elif key == "P-BOOTS":
        for side in (-1, 1):
            x = 200 + side * (hip - leg / 2 + 12)
            o.append(f'<rect x="{x - leg / 2 - 8}" y="{FEET - 120}" width="{leg + 16}" height="118" rx="16" fill="{GOLD}"/>')
            o.append(f'<rect x="{x - leg / 2 - 8}" y="{FEET - 120}" width="{leg + 16}" height="16" rx="6" fill="{GOLD_DARK}"/>')
    elif key == "Avalanche":
        # A fur-trimmed ring vest.
        o.append(f'<path d="M{200 - sh + 6},{NECK_TOP + 56} L{200 - 40},{NECK_TOP + 40} L{200 - 60},{WAIST + 4} '
                 f'L{200 - wa - 6},{WAIST + 4} Z" fill="#E8ECF5"/>')
        o.append(f'<path d="M{200 + sh - 6},{NECK_TOP + 56} L{200 + 40},{NECK_TOP + 40} L{200 + 60},{WAIST + 4} '
                 f'L{200 + wa + 6},{WAIST + 4} Z" fill="#E8ECF5"/>')
        for i in range(6):
            y = NECK_TOP + 60 + i * 22
            o.append(f'<circle cx="{200 - 58 + i * 2}" cy="{y}" r="10" fill="#BFC6D8"/>')
            o.append(f'<circle cx="{200 + 58 - i * 2}" cy="{y}" r="10" fill="#BFC6D8"/>')
    elif key == "Cecil":
        # Spiked shoulder pads.
        for side in (-1, 1):
            cx = 200 + side * (sh - 30)
            o.append(f'<ellipse cx="{cx}" cy="{NECK_TOP + 62}" rx="54" ry="36" fill="#30344C"/>')
            for k in range(3):
                bx = cx - 34 + k * 34
                o.append(f'<polygon points="{bx - 10},{NECK_TOP + 40} {bx},{NECK_TOP + 8} {bx + 10},{NECK_TOP + 40}" fill="{MUTED}"/>')
            o.append(f'<ellipse cx="{cx - 14}" cy="{NECK_TOP + 52}" rx="20" ry="10" fill="#FFFFFF" opacity="0.2"/>')
    elif key == "HF-MANTLE":
        # A short ring mantle over the shoulders with a gold collar.
        o.append(f'<path d="M{200 - sh - 6},{NECK_TOP + 58} Q{200 - sh},{NECK_TOP + 30} 200,{NECK_TOP + 26} '
                 f'Q{200 + sh},{NECK_TOP + 30} {200 + sh + 6},{NECK_TOP + 58} L{200 + sh - 6},{NECK_TOP + 104} '
                 f'Q200,{NECK_TOP + 84} {200 - sh + 6},{NECK_TOP + 104} Z" fill="{HIGHFLYER}"/>')
        o.append(shine(f"M{200 - sh + 4},{NECK_TOP + 56} Q{200 - sh / 2},{NECK_TOP + 34} 200,{NECK_TOP + 32} L{200 - 20},{NECK_TOP + 56} Z"))
        o.append(f'<path d="M{200 - 44},{NECK_TOP + 32} Q200,{NECK_TOP + 58} {200 + 44},{NECK_TOP + 32}" fill="none" '
                 f'stroke="{GOLD}" stroke-width="10" stroke-linecap="round"/>')
    elif key == "HF-TIGHTS":
        for side in (-1, 1):
            x = 200 + side * (hip - leg / 2 + 6)
            o.append(f'<polygon points="{x - 18},{WAIST + 60} {x + 18},{WAIST + 60} {x},{WAIST + 120}" fill="{GOLD}"/>')
            o.append(f'<polygon points="{x - 14},{WAIST + 140} {x + 14},{WAIST + 140} {x},{WAIST + 186}" fill="{GOLD}"/>')
    elif key == "HF-WRAPS":
        for side in (-1, 1):
            x_sh, x_h = 200 + side * (sh - arm / 2), 200 + side * hand
            for t in (0.55, 0.72, 0.88):
                x = x_sh + (x_h - x_sh) * t
                y = NECK_TOP + 70 + (WAIST + 20 - NECK_TOP - 70) * t
                o.append(f'<rect x="{x - arm / 2 - 4:.0f}" y="{y - 6:.0f}" width="{arm + 8}" height="12" rx="5" fill="{TEXT}"/>')
    elif key == "B-VEST":
        o.append(f'<path d="M{200 - sh + 4},{NECK_TOP + 54} L{200 - 36},{NECK_TOP + 34} L{200 - 44},{WAIST + 6} '
                 f'L{200 - wa - 10},{WAIST + 6} Z" fill="#2B2B33"/>')
        o.append(f'<path d="M{200 + sh - 4},{NECK_TOP + 54} L{200 + 36},{NECK_TOP + 34} L{200 + 44},{WAIST + 6} '
                 f'L{200 + wa + 10},{WAIST + 6} Z" fill="#2B2B33"/>')
        o.append(f'<path d="M{200 - sh + 20},{NECK_TOP + 64} L{200 - 50},{NECK_TOP + 50}" stroke="#FFFFFF" '
                 f'stroke-width="6" opacity="0.25" stroke-linecap="round"/>')
        for side in (-1, 1):
            o.append(f'<circle cx="{200 + side * 60}" cy="{NECK_TOP + 130}" r="6" fill="{MUTED}"/>')
    elif key == "B-TAPE":
        for side in (-1, 1):
            x = 200 + side * hand
            o.append(f'<circle cx="{x}" cy="{WAIST + 36}" r="{arm * 0.66:.0f}" fill="{TEXT}"/>')
            o.append(f'<path d="M{x - arm * 0.5:.0f},{WAIST + 30} L{x + arm * 0.5:.0f},{WAIST + 30}" stroke="{MUTED}" '
                     f'stroke-width="5" stroke-linecap="round"/>')
    elif key == "B-BOOTS":
        for side in (-1, 1):
            x = 200 + side * (hip - leg / 2 + 12)
            o.append(f'<rect x="{x - leg / 2 - 10}" y="{FEET - 96}" width="{leg + 20}" height="94" rx="12" fill="#3A2A1E"/>')
            o.append(f'<rect x="{x - leg / 2 - 10}" y="{FEET - 20}" width="{leg + 20}" height="18" rx="6" fill="#1A120C"/>')
    elif key == "T-KNEEPADS":
        for side in (-1, 1):
            x = 200 + side * (hip - leg / 2 + 7)
            o.append(f'<rect x="{x - leg / 2 - 6}" y="{WAIST + 126}" width="{leg + 12}" height="46" rx="16" fill="{TECHNICAL}"/>')
            o.append(f'<rect x="{x - leg / 2}" y="{WAIST + 132}" width="{leg / 2}" height="10" rx="5" fill="#FFFFFF" opacity="0.3"/>')
    elif key == "T-ELBOWPADS":
        for side in (-1, 1):
            x_sh, x_h = 200 + side * (sh - arm / 2), 200 + side * hand
            x = x_sh + (x_h - x_sh) * 0.5
            y = NECK_TOP + 70 + (WAIST + 20 - NECK_TOP - 70) * 0.5
            o.append(f'<rect x="{x - arm / 2 - 6:.0f}" y="{y - 18:.0f}" width="{arm + 12}" height="36" rx="14" fill="{TECHNICAL}"/>')
    elif key == "T-JACKET":
        o.append(f'<path d="{torso_path(f)}" fill="{dark(TECHNICAL, 0.25)}"/>')
        o.append(f'<path d="M{200 - 10},{NECK_TOP + 30} L{200 - 10},{WAIST + 8} L{200 + 10},{WAIST + 8} '
                 f'L{200 + 10},{NECK_TOP + 30} Z" fill="{GOLD}"/>')
        for side in (-1, 1):
            x_sh, x_h = 200 + side * (sh - arm / 2), 200 + side * hand
            o.append(limb(x_sh, NECK_TOP + 70, x_sh + (x_h - x_sh) * 0.6, NECK_TOP + 70 + (WAIST - NECK_TOP - 50) * 0.6,
                          arm + 8, dark(TECHNICAL, 0.25)))
        o.append(shine(f"M{200 - sh + 24},{NECK_TOP + 70} L{200 - 30},{NECK_TOP + 50} L{200 - 40},{NECK_TOP + 110} Z"))
    return svg(400, 600, "".join(o))


GEAR = ["P-STRAPS", "P-BOOTS", "Avalanche", "Cecil", "HF-MANTLE", "HF-TIGHTS", "HF-WRAPS",
        "B-VEST", "B-TAPE", "B-BOOTS", "T-KNEEPADS", "T-ELBOWPADS", "T-JACKET"]


# ---------------------------------------------------------------------------
# Belts at the waist, in the ordinary and the powerhouse size.
def belt(kind, size):
    half = 96 if size == "all" else 118
    plate = GOLD if kind == "world" else "#C9CFDF"
    strap = "#1B1B22" if kind == "world" else ACCENT
    y = WAIST - 18
    o = [f'<rect x="{200 - half}" y="{y}" width="{2 * half}" height="40" rx="12" fill="{strap}"/>']
    for side in (-1, 1):
        o.append(f'<ellipse cx="{200 + side * (half - 34)}" cy="{y + 20}" rx="20" ry="16" fill="{plate}"/>')
    o.append(f'<ellipse cx="200" cy="{y + 20}" rx="58" ry="44" fill="{dark(plate, 0.3)}"/>')
    o.append(f'<ellipse cx="200" cy="{y + 18}" rx="52" ry="38" fill="{plate}"/>')
    if kind == "world":
        o.append(f'<polygon points="{star(200, y + 18, 24, 10, 5)}" fill="{ACCENT}"/>')
    else:
        o.append(f'<polygon points="186,{y + 2} 214,{y + 2} 206,{y + 18} 220,{y + 18} 190,{y + 40} 196,{y + 22} 182,{y + 22}" fill="{ACCENT}"/>')
    o.append(f'<ellipse cx="184" cy="{y + 4}" rx="22" ry="8" fill="#FFFFFF" opacity="0.35"/>')
    return svg(400, 600, "".join(o))


# ---------------------------------------------------------------------------
# Heads: skin tones, hair, masks and face paint. Centre (200, 95).
def head_tone(i):
    """The skin tone of head i (from 0): the heads cycle the four tones."""
    return SKINS[i % 4]


def head(i):
    skin = head_tone(i)
    style = i % 6  # 0 bald, 1 short, 2 mohawk, 3 long, 4 mask, 5 face paint
    hair = ["#1C1A1A", "#5B3A1E", "#D8B450", "#B8342E"][(i // 2) % 4]
    mask_col = STYLE_COLOURS[i % 4]
    o = []
    if style == 3:
        o.append(f'<path d="M128,90 Q128,20 200,20 Q272,20 272,90 L282,182 Q200,196 118,182 Z" fill="{hair}"/>')
    o.append(f'<rect x="176" y="140" width="48" height="40" rx="12" fill="{dark(skin, 0.18)}"/>')
    for side in (-1, 1):
        o.append(f'<ellipse cx="{200 + side * 68}" cy="100" rx="14" ry="20" fill="{dark(skin, 0.1)}"/>')
    o.append(f'<ellipse cx="200" cy="95" rx="68" ry="78" fill="{skin}"/>')
    o.append('<ellipse cx="176" cy="62" rx="30" ry="18" fill="#FFFFFF" opacity="0.2"/>')
    if style == 4:
        o.append(f'<path d="M132,95 Q132,17 200,17 Q268,17 268,95 Q268,150 200,160 Q132,150 132,95 Z" fill="{mask_col}"/>')
        o.append(f'<path d="M200,20 L214,60 L200,100 L186,60 Z" fill="{GOLD}"/>')
        for side in (-1, 1):
            o.append(f'<path d="M{200 + side * 14},92 Q{200 + side * 34},72 {200 + side * 54},92 '
                     f'Q{200 + side * 34},112 {200 + side * 14},92 Z" fill="{TEXT}"/>')
        o.append('<ellipse cx="200" cy="136" rx="26" ry="14" fill="' + skin + '"/>')
    if style == 5:
        for side in (-1, 1):
            o.append(f'<path d="M{200 + side * 18},70 L{200 + side * 60},86 L{200 + side * 56},104 L{200 + side * 18},98 Z" fill="{mask_col}"/>')
        o.append(f'<rect x="194" y="30" width="12" height="50" rx="6" fill="{mask_col}"/>')
    # Eyes and brows.
    for side in (-1, 1):
        cx = 200 + side * 28
        o.append(f'<ellipse cx="{cx}" cy="94" rx="11" ry="9" fill="#FFFFFF"/>')
        o.append(f'<circle cx="{cx + side * -2}" cy="95" r="5" fill="#1B1B22"/>')
        if style != 4:
            o.append(f'<path d="M{cx - 16},{76 + (i % 3) * 2} L{cx + 14},{72 + (i % 2) * 6}" stroke="{dark(hair, 0.1)}" '
                     f'stroke-width="7" stroke-linecap="round" transform="rotate({side * -6} {cx} 76)"/>')
    o.append(f'<path d="M194,104 Q200,122 206,104" fill="none" stroke="{dark(skin, 0.3)}" stroke-width="5" stroke-linecap="round"/>')
    mouth = "M180,138 Q200,146 220,138" if i % 2 == 0 else "M182,140 L218,140"
    o.append(f'<path d="{mouth}" fill="none" stroke="{dark(skin, 0.45)}" stroke-width="6" stroke-linecap="round"/>')
    if style == 1:
        o.append(f'<path d="M134,84 Q132,22 200,20 Q268,22 266,84 Q250,50 200,48 Q150,50 134,84 Z" fill="{hair}"/>')
    if style == 2:
        o.append(f'<path d="M184,52 L188,4 L200,14 L212,4 L216,52 Q200,44 184,52 Z" fill="{hair}"/>')
    if style == 3:
        o.append(f'<path d="M132,96 Q128,24 200,22 Q272,24 268,96 Q256,50 200,46 Q144,50 132,96 Z" fill="{hair}"/>')
    if style in (0, 2) and i % 4 >= 2:
        # A beard on some of the bald and mohawk heads.
        o.append(f'<path d="M150,124 Q200,196 250,124 Q232,150 200,152 Q168,150 150,124 Z" fill="{hair}"/>')
    return svg(400, 600, "".join(o))


# ---------------------------------------------------------------------------
# Move pictures, 240 x 240: two simplified figures caught in the move, the
# attacker in white and the one taking it in dark steel, over a burst in the
# move's style colour. Each move has its own pose; the family (strike, slam,
# aerial, submission) sets where the two stand and how the impact reads.
def motif(kind, c):
    d = dark(c, 0.3)
    w = "#FFFFFF"
    if kind == "fist":
        return (f'<rect x="80" y="86" width="84" height="70" rx="22" fill="{w}"/>'
                f'<rect x="64" y="112" width="36" height="50" rx="14" fill="{w}"/>'
                f'<path d="M104,88 L104,120 M132,88 L132,120" stroke="{d}" stroke-width="6" stroke-linecap="round"/>'
                f'<rect x="150" y="124" width="50" height="28" rx="8" fill="{w}"/>')
    if kind == "boot":
        return (f'<path d="M96,52 L140,52 L140,148 L196,160 Q204,188 176,190 L96,190 Z" fill="{w}"/>'
                f'<rect x="96" y="176" width="106" height="16" rx="6" fill="{d}"/>')
    if kind == "bolt":
        return f'<polygon points="132,28 72,132 118,132 100,212 172,100 124,100 146,28" fill="{w}"/>'
    if kind == "arc":
        return (f'<path d="M48,176 Q120,24 192,176" fill="none" stroke="{w}" stroke-width="22" stroke-linecap="round"/>'
                f'<polygon points="174,150 214,186 166,196" fill="{w}"/>')
    if kind == "slam":
        return (f'<rect x="40" y="180" width="160" height="18" rx="8" fill="{w}"/>'
                f'<polygon points="120,168 84,108 104,108 104,40 136,40 136,108 156,108" fill="{w}"/>')
    if kind == "spiral":
        return (f'<path d="M120,120 m-8,0 a8,8 0 1,1 16,0 a24,24 0 1,1 -48,0 a40,40 0 1,1 80,0 a56,56 0 1,1 -112,0" '
                f'fill="none" stroke="{w}" stroke-width="14" stroke-linecap="round"/>')
    if kind == "spear":
        return (f'<polygon points="28,104 150,104 150,76 214,120 150,164 150,136 28,136" fill="{w}"/>')
    if kind == "chop":
        return (f'<path d="M60,180 L150,60 Q170,48 180,66 L100,196 Z" fill="{w}"/>'
                f'<path d="M186,96 L214,88 M184,124 L212,130" stroke="{w}" stroke-width="8" stroke-linecap="round"/>')
    if kind == "star":
        return f'<polygon points="{star(120, 124, 84, 36, 5)}" fill="{w}"/>'
    if kind == "knot":
        return (f'<circle cx="98" cy="120" r="46" fill="none" stroke="{w}" stroke-width="18"/>'
                f'<circle cx="142" cy="120" r="46" fill="none" stroke="{w}" stroke-width="18"/>')
    if kind == "flip":
        return (f'<path d="M60,170 Q40,60 120,52 Q200,60 180,170" fill="none" stroke="{w}" stroke-width="20" stroke-linecap="round"/>'
                f'<polygon points="160,150 200,150 180,196" fill="{w}"/>'
                f'<circle cx="120" cy="52" r="20" fill="{w}"/>')
    # splash
    return (f'<rect x="44" y="108" width="152" height="40" rx="20" fill="{w}"/>'
            f'<circle cx="54" cy="100" r="22" fill="{w}"/>'
            f'<path d="M70,72 L60,44 M120,70 L120,36 M170,72 L180,44" stroke="{w}" stroke-width="10" stroke-linecap="round"/>')



def _dir(deg):
    """A unit step at `deg` degrees: 0 is up, 90 is right, 180 is down."""
    a = math.radians(deg)
    return math.sin(a), -math.cos(a)


def _step(p, deg, length):
    dx, dy = _dir(deg)
    return p[0] + dx * length, p[1] + dy * length


def pose_figure(p, colour, trim):
    """A figure from a pose: hip (x, y), torso angle, and each limb as two
    angles (upper, lower): left arm, right arm, left leg, right leg."""
    hip = (p["x"], p["y"])
    neck = _step(hip, p["t"], 46)
    head = _step(neck, p["t"], 22)
    parts = []
    for a1, a2 in (p["ll"], p["rl"]):
        knee = _step(hip, a1, 32)
        foot = _step(knee, a2, 32)
        parts.append(f"M{hip[0]:.1f},{hip[1]:.1f} L{knee[0]:.1f},{knee[1]:.1f} L{foot[0]:.1f},{foot[1]:.1f}")
    legs = " ".join(parts)
    parts = []
    for a1, a2 in (p["la"], p["ra"]):
        elbow = _step(neck, a1, 26)
        hand = _step(elbow, a2, 26)
        parts.append(f"M{neck[0]:.1f},{neck[1]:.1f} L{elbow[0]:.1f},{elbow[1]:.1f} L{hand[0]:.1f},{hand[1]:.1f}")
    arms = " ".join(parts)
    waist = _step(hip, p["t"], 10)
    return (f'<path d="{legs}" fill="none" stroke="{colour}" stroke-width="15" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="M{hip[0]:.1f},{hip[1]:.1f} L{neck[0]:.1f},{neck[1]:.1f}" stroke="{colour}" stroke-width="26" stroke-linecap="round"/>'
            f'<path d="M{hip[0]:.1f},{hip[1]:.1f} L{waist[0]:.1f},{waist[1]:.1f}" stroke="{trim}" stroke-width="26" stroke-linecap="round"/>'
            f'<path d="{arms}" fill="none" stroke="{colour}" stroke-width="13" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<circle cx="{head[0]:.1f}" cy="{head[1]:.1f}" r="15" fill="{colour}"/>')


def P(x, y, t, la, ra, ll, rl):
    return dict(x=x, y=y, t=t, la=la, ra=ra, ll=ll, rl=rl)


# Standing, facing right; the one taking the move faces left.
STAND_R = dict(la=(150, 170), ra=(200, 190), ll=(190, 180), rl=(170, 180))
MAT = 206
# Per move (catalogue order): family, attacker pose, defender pose, impact point.
MOVES = [
    # 1 Flying Forearm: airborne, forearm first into a reeling opponent.
    ("strike", P(88, 108, 70, (60, 40), (100, 90), (230, 200), (250, 220)),
     P(170, 150, 25, (20, 340), (60, 20), (200, 180), (165, 180)), (150, 88)),
    # 2 Big Boot: a leg raised straight to the jaw.
    ("strike", P(78, 150, -12, (200, 230), (170, 200), (190, 180), (80, 85)),
     P(168, 150, 28, (340, 20), (40, 60), (200, 185), (165, 175)), (140, 92)),
    # 3 Haymaker: a wide right hand.
    ("strike", P(80, 150, 18, (230, 170), (70, 95), (205, 180), (155, 180)),
     P(164, 150, 34, (330, 300), (30, 40), (205, 185), (160, 170)), (140, 84)),
    # 4 German Suplex: bridged back, the opponent turned over behind.
    ("slam", P(150, 176, -70, (300, 330), (280, 300), (150, 180), (140, 175)),
     P(80, 118, 200, (120, 150), (240, 210), (20, 10), (350, 340)), (60, 196)),
    # 5 Hurricanrana: legs scissored round the head, flipping over.
    ("aerial", P(132, 78, 160, (200, 230), (150, 170), (300, 250), (60, 110)),
     P(118, 160, 30, (320, 350), (60, 30), (200, 180), (165, 180)), (124, 104)),
    # 6 Spinebuster: caught flat in mid-air, driven down.
    ("slam", P(92, 156, 50, (90, 130), (110, 150), (200, 180), (160, 190)),
     P(150, 120, 270, (200, 240), (320, 300), (80, 100), (100, 80)), (150, 176)),
    # 7 Spear: a shoulder driven low through the middle.
    ("strike", P(84, 150, 96, (70, 80), (110, 90), (250, 230), (220, 250)),
     P(162, 148, 40, (330, 290), (20, 60), (200, 180), (160, 175)), (150, 148)),
    # 8 Knife-Edge Chop: an open hand across the chest.
    ("strike", P(82, 150, 4, (210, 180), (96, 80), (190, 180), (160, 180)),
     P(160, 150, 16, (220, 190), (140, 180), (200, 180), (170, 180)), (148, 112)),
    # 9 Shooting Star Press: a backflip from the top onto a fallen opponent.
    ("aerial", P(112, 70, 210, (280, 320), (130, 170), (20, 60), (340, 20)),
     P(120, 196, 270, (250, 290), (300, 270), (90, 100), (85, 85)), (112, 150)),
    # 10 Bear Hug: lifted and crushed, arms flailing.
    ("submission", P(100, 156, 10, (100, 150), (80, 140), (195, 180), (165, 180)),
     P(138, 134, -24, (330, 300), (40, 10), (195, 210), (175, 190)), (120, 110)),
    # 11 Back Body Drop: flipped high over the back.
    ("slam", P(100, 164, 60, (120, 170), (140, 190), (200, 180), (150, 175)),
     P(126, 70, 150, (250, 210), (100, 60), (330, 300), (10, 340)), (110, 110)),
    # 12 Diving Headbutt: flying head first at a fallen opponent.
    ("aerial", P(86, 92, 118, (220, 250), (260, 280), (290, 300), (270, 290)),
     P(140, 196, 90, (70, 100), (110, 90), (280, 270), (265, 275)), (150, 160)),
    # 13 Hammer Fist: both fists brought down on a bent-over back.
    ("strike", P(84, 150, 8, (40, 120), (20, 110), (195, 180), (165, 180)),
     P(150, 160, -80, (200, 190), (160, 170), (200, 180), (170, 180)), (110, 126)),
    # 14 Curb Stomp: a boot on the back of the head.
    ("slam", P(96, 142, 10, (120, 160), (210, 240), (200, 180), (120, 170)),
     P(140, 196, 270, (200, 170), (230, 190), (90, 80), (100, 90)), (112, 188)),
    # 15 Snap Suplex: straight up and over.
    ("slam", P(110, 158, -16, (10, 350), (330, 340), (195, 180), (160, 175)),
     P(112, 64, 175, (120, 100), (240, 260), (20, 10), (350, 340)), (100, 104)),
    # 16 Moonsault: a backward somersault over the fallen one.
    ("aerial", P(104, 62, 235, (330, 10), (200, 160), (60, 20), (30, 0)),
     P(124, 196, 270, (240, 270), (290, 260), (95, 90), (80, 85)), (124, 140)),
    # 17 Powerbomb: sat high on the shoulders, about to come down.
    ("slam", P(112, 160, 0, (20, 40), (340, 320), (200, 180), (160, 180)),
     P(118, 74, 200, (210, 170), (150, 190), (70, 140), (300, 220)), (118, 96)),
    # 18 Spinning Backfist: turned about, the back of the fist lands.
    ("strike", P(86, 150, -8, (250, 200), (80, 70), (200, 190), (160, 180)),
     P(166, 152, 30, (350, 320), (60, 90), (205, 185), (165, 180)), (146, 94)),
    # 19 Dragon Screw: the leg grabbed and the body spun down.
    ("submission", P(84, 166, 40, (110, 100), (130, 120), (180, 90), (160, 180)),
     P(156, 160, 250, (200, 160), (320, 290), (100, 120), (60, 30)), (130, 168)),
    # 20 Enzuigiri: a jumping kick to the back of the head.
    ("aerial", P(96, 112, 240, (300, 330), (180, 210), (40, 80), (80, 60)),
     P(166, 150, 30, (330, 0), (30, 60), (200, 180), (165, 175)), (152, 92)),
    # 21 Gorilla Press: held flat overhead at arms' length.
    ("slam", P(112, 166, 0, (15, 5), (345, 355), (195, 180), (165, 180)),
     P(116, 64, 90, (10, 30), (170, 150), (100, 120), (80, 60)), (116, 82)),
    # 22 Pile Driver: upside down, head between the knees.
    ("slam", P(112, 140, 0, (160, 200), (200, 160), (200, 185), (160, 175)),
     P(118, 150, 182, (120, 150), (240, 210), (10, 20), (350, 340)), (116, 188)),
    # 23 Sharpshooter: legs bent back over a face-down opponent.
    ("submission", P(132, 150, -20, (230, 220), (200, 230), (190, 180), (160, 180)),
     P(110, 196, 270, (220, 250), (300, 280), (70, 20), (60, 10)), (150, 160)),
    # 24 Frog Splash: spread out high, coming down flat.
    ("aerial", P(118, 72, 100, (20, 60), (160, 130), (230, 200), (300, 250)),
     P(118, 196, 270, (230, 260), (300, 280), (90, 100), (85, 90)), (118, 140)),
]


def impact(x, y, colour, family):
    if family == "strike":
        return (f'<polygon points="{star(x, y, 24, 9, 8)}" fill="{GOLD}"/>'
                f'<polygon points="{star(x, y, 11, 5, 8)}" fill="#FFFFFF"/>')
    if family == "slam":
        return (f'<path d="M{x - 40},{MAT - 6} Q{x},{MAT - 30} {x + 40},{MAT - 6}" fill="none" stroke="{GOLD}" stroke-width="6" stroke-linecap="round"/>'
                f'<path d="M{x - 26},{MAT - 20} L{x - 36},{MAT - 36} M{x + 26},{MAT - 20} L{x + 36},{MAT - 36} M{x},{MAT - 26} L{x},{MAT - 44}" '
                f'stroke="{GOLD}" stroke-width="6" stroke-linecap="round"/>')
    if family == "aerial":
        return (f'<path d="M{x - 6},{y - 60} Q{x - 50},{y - 40} {x - 40},{y}" fill="none" stroke="#FFFFFF" stroke-width="5" '
                f'stroke-linecap="round" stroke-dasharray="2 12" opacity="0.8"/>'
                f'<polygon points="{star(x, y, 16, 7, 5)}" fill="{GOLD}"/>')
    return (f'<circle cx="{x}" cy="{y}" r="22" fill="none" stroke="{GOLD}" stroke-width="6" stroke-dasharray="10 8"/>'
            f'<circle cx="{x}" cy="{y}" r="7" fill="{GOLD}"/>')


def move_picture(n):
    family, attacker, defender, (ix, iy) = MOVES[n - 1]
    # The colour of the move's style in the local server's catalogue: the
    # styles cycle, one step on for the second dozen.
    c = STYLE_COLOURS[(n - 1 + (n - 1) // 12) % 4]
    grads = lin("bg", light(c, 0.1), dark(c, 0.55)) + rad("g", "#FFFFFF", "#FFFFFF", 0.35, 0.0)
    rays = 8 + n % 5
    body = [f'<rect x="0" y="0" width="240" height="240" rx="18" fill="url(#bg)"/>',
            f'<polygon points="{star(120, 112, 180, 60, rays, n * 0.37)}" fill="#FFFFFF" opacity="0.07"/>',
            f'<ellipse cx="{ix}" cy="{iy}" rx="90" ry="80" fill="url(#g)"/>',
            f'<rect x="0" y="{MAT}" width="240" height="{240 - MAT}" rx="18" fill="{dark(c, 0.65)}"/>',
            f'<rect x="0" y="{MAT}" width="240" height="5" fill="#FFFFFF" opacity="0.35"/>']
    figures = pose_figure(defender, "#2A2F48", dark(c, 0.2)) + pose_figure(attacker, "#FFFFFF", c)
    body.append(f'<g transform="translate(5 6)" opacity="0.3">{figures.replace("#FFFFFF", "#000000").replace("#2A2F48", "#000000")}</g>')
    body.append(pose_figure(defender, "#2A2F48", dark(c, 0.2)))
    body.append(pose_figure(attacker, "#FFFFFF", c))
    body.append(impact(ix, iy, c, family))
    return svg(240, 240, "".join(body), grads)


# ---------------------------------------------------------------------------
# Gimmicks: chair, ladder, table, kendo stick, trash can, steel steps.
def gimmick(n):
    steel, steel_d, steel_l = "#B8BFCF", "#6E768A", "#E6EAF2"
    o = [shadow(120, 214, 84, 12)]
    if n == 1:  # chair
        o += [f'<rect x="62" y="30" width="116" height="96" rx="12" fill="{steel}"/>',
              f'<rect x="74" y="42" width="92" height="40" rx="8" fill="{steel_d}"/>',
              f'<polygon points="50,126 190,126 178,150 62,150" fill="{steel_l}"/>',
              limb(70, 150, 56, 210, 10, steel_d), limb(170, 150, 184, 210, 10, steel_d),
              limb(70, 126, 70, 40, 10, steel_d), limb(170, 126, 170, 40, 10, steel_d)]
    elif n == 2:  # ladder
        o += [limb(78, 20, 64, 214, 14, GOLD), limb(162, 20, 176, 214, 14, GOLD)]
        for k in range(6):
            y = 44 + k * 32
            o.append(limb(76 - k * 2, y, 164 + k * 2, y, 12, GOLD_DARK))
    elif n == 3:  # table
        o += [f'<polygon points="24,92 216,92 200,124 40,124" fill="#C8A27A"/>',
              f'<rect x="40" y="124" width="160" height="12" fill="#8C6A48"/>',
              limb(56, 136, 44, 212, 10, steel_d), limb(184, 136, 196, 212, 10, steel_d),
              f'<path d="M120,94 L112,110 L124,118 L118,124" fill="none" stroke="#6B4E33" stroke-width="5"/>']
    elif n == 4:  # kendo stick
        o += [f'<g transform="rotate(-38 120 120)"><rect x="112" y="10" width="18" height="220" rx="8" fill="#D9BC7C"/>'
              f'<rect x="108" y="166" width="26" height="64" rx="8" fill="#5A3A22"/>'
              f'<rect x="106" y="70" width="30" height="8" rx="3" fill="#8C6A48"/>'
              f'<rect x="106" y="120" width="30" height="8" rx="3" fill="#8C6A48"/></g>']
    elif n == 5:  # trash can
        o += [f'<polygon points="60,64 180,64 166,210 74,210" fill="{steel}"/>',
              f'<rect x="50" y="48" width="140" height="22" rx="8" fill="{steel_l}"/>',
              f'<rect x="104" y="30" width="32" height="22" rx="8" fill="{steel_d}"/>']
        for k in range(4):
            x = 84 + k * 24
            o.append(limb(x, 86, x - 2 + k, 196, 6, steel_d))
    else:  # steel steps
        o += [f'<polygon points="28,210 212,210 212,66 156,66 156,114 100,114 100,162 28,162" fill="{steel}"/>',
              f'<rect x="28" y="156" width="72" height="10" fill="{steel_l}"/>',
              f'<rect x="100" y="108" width="56" height="10" fill="{steel_l}"/>',
              f'<rect x="156" y="60" width="56" height="10" fill="{steel_l}"/>',
              f'<circle cx="190" cy="100" r="5" fill="{steel_d}"/><circle cx="134" cy="146" r="5" fill="{steel_d}"/>']
    return svg(240, 240, "".join(o))


# ---------------------------------------------------------------------------
# Special cards, 240 x 320: pin, broken pin, escape, broken escape, elimination.
def card(kind):
    colour = {"pin": ACCENT, "broken_pin": MUTED, "escape": GAIN, "broken_escape": MUTED, "elimination": GOLD}[kind]
    grads = lin("bg", light(colour, 0.1), dark(colour, 0.55))
    o = ['<rect x="4" y="4" width="232" height="312" rx="24" fill="url(#bg)"/>',
         f'<rect x="4" y="4" width="232" height="312" rx="24" fill="none" stroke="{GOLD}" stroke-width="8"/>',
         '<path d="M20,20 L220,20 L220,60 Q120,90 20,60 Z" fill="#FFFFFF" opacity="0.14"/>']
    if kind in ("pin", "broken_pin"):
        # A hand slamming the mat three times: the count.
        o += ['<rect x="36" y="212" width="168" height="18" rx="8" fill="#FFFFFF" opacity="0.85"/>',
              '<rect x="90" y="96" width="60" height="96" rx="20" fill="#FFFFFF"/>',
              '<rect x="76" y="150" width="88" height="56" rx="20" fill="#FFFFFF"/>']
        for k in range(3):
            o.append(f'<circle cx="{80 + k * 40}" cy="262" r="12" fill="{GOLD}"/>')
        if kind == "broken_pin":
            o.append(f'<path d="M40,70 L110,150 L96,170 L200,280" fill="none" stroke="{LOSS}" stroke-width="14" stroke-linecap="round"/>')
    elif kind in ("escape", "broken_escape"):
        # The cage with its open door and a way out.
        for k in range(5):
            x = 50 + k * 35
            o.append(limb(x, 60, x, 250, 8, "#D5DAE6"))
        o += [limb(40, 64, 200, 64, 8, "#D5DAE6"), limb(40, 246, 200, 246, 8, "#D5DAE6")]
        if kind == "escape":
            o.append('<polygon points="120,130 184,130 184,104 226,156 184,208 184,182 120,182" fill="#FFFFFF"/>')
        else:
            o.append(f'<path d="M60,100 L180,220 M180,100 L60,220" stroke="{LOSS}" stroke-width="18" stroke-linecap="round"/>')
    else:
        # Over the top rope.
        o += [limb(24, 200, 216, 200, 10, "#FFFFFF"), limb(24, 236, 216, 236, 10, "#FFFFFF"),
              '<path d="M60,190 Q120,40 196,150" fill="none" stroke="#FFFFFF" stroke-width="14" stroke-linecap="round"/>',
              '<circle cx="120" cy="92" r="24" fill="#FFFFFF"/>',
              '<polygon points="178,130 214,150 186,176" fill="#FFFFFF"/>']
    return svg(240, 320, "".join(o), grads)


# ---------------------------------------------------------------------------
# Move-card frames, 240 x 320, drawn back to front: the frame's background,
# the background of the card's wrestler type, the move picture, the frame's
# top (border, name plate and damage disc). The card's texts sit on the top:
# the name on the plate, the damage in the disc.
ART = (14, 16, 212, 190)  # x, y, width, height of the picture window
PLATE = (14, 214, 212, 44)
DISC = (120, 284, 27)      # centre and radius of the damage disc
TYPE_BACKGROUNDS = [("highflyer", HIGHFLYER), ("powerhouse", POWERHOUSE), ("brawler", BRAWLER),
                    ("technical", TECHNICAL)]


def frame_bg(kind):
    finisher = kind == "finisher"
    top, bottom = ("#4A3A16", "#1A1408") if finisher else (RAISED, SURFACE)
    x, y, w, h = ART
    o = ['<rect x="4" y="10" width="232" height="306" rx="22" fill="#000000" opacity="0.35"/>',
         '<rect x="4" y="4" width="232" height="306" rx="22" fill="url(#bg)"/>',
         f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="14" fill="{ARENA}"/>']
    if finisher:
        # Rays behind the picture window mark the finisher.
        for k in range(8):
            a = math.pi * k / 8
            o.append(f'<polygon points="120,112 {120 + 200 * math.cos(a):.1f},{112 + 200 * math.sin(a):.1f} '
                     f'{120 + 200 * math.cos(a + 0.12):.1f},{112 + 200 * math.sin(a + 0.12):.1f}" '
                     f'fill="{GOLD}" opacity="0.10"/>')
    return svg(240, 320, "".join(o), lin("bg", top, bottom))


def type_background(name, colour):
    """The art window's background in the style's colour, with the style's
    own pattern: chevrons rising for the high-flyer, heavy bars for the
    powerhouse, scratches for the brawler, a fine grid for the technician."""
    x, y, w, h = ART
    grads = lin("bg", light(colour, 0.15), dark(colour, 0.55)) + rad("glow", "#FFFFFF", "#FFFFFF", 0.35, 0.0)
    o = [f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="14" fill="url(#bg)"/>',
         f'<ellipse cx="120" cy="{y + h * 0.45:.0f}" rx="96" ry="84" fill="url(#glow)"/>']
    if name == "highflyer":
        for k in range(4):
            yy = y + 40 + k * 44
            o.append(f'<path d="M{x + 20},{yy + 24} L120,{yy} L{x + w - 20},{yy + 24}" fill="none" stroke="#FFFFFF" '
                     f'stroke-width="8" stroke-linecap="round" stroke-linejoin="round" opacity="0.10"/>')
    elif name == "powerhouse":
        for k in range(4):
            x0 = x + 4 + k * 56
            o.append(f'<polygon points="{x0},{y + h} {x0 + 26},{y + h} {x0 + 66},{y} {x0 + 40},{y}" fill="#FFFFFF" opacity="0.08"/>')
    elif name == "brawler":
        for k, (cx, cy) in enumerate(((54, 60), (170, 96), (90, 160), (190, 180))):
            for j in range(3):
                o.append(f'<path d="M{cx - 18 + j * 9},{cy - 18} L{cx - 6 + j * 9},{cy + 18}" stroke="#000000" '
                         f'stroke-width="5" stroke-linecap="round" opacity="0.16"/>')
    else:
        grid = " ".join(f"M{x + k * 24},{y} L{x + k * 24},{y + h}" for k in range(1, 9))
        grid += " " + " ".join(f"M{x},{y + k * 24} L{x + w},{y + k * 24}" for k in range(1, 8))
        o.append(f'<path d="{grid}" stroke="#FFFFFF" stroke-width="4" opacity="0.07"/>')
    o.append(f'<rect x="{x}" y="{y}" width="{w}" height="24" rx="12" fill="#FFFFFF" opacity="0.10"/>')
    return svg(240, 320, "".join(o), grads)


def frame_top(kind):
    finisher = kind == "finisher"
    edge = GOLD if finisher else "#6A7090"
    x, y, w, h = ART
    px, py, pw, ph = PLATE
    cx, cy, r = DISC
    ring_col = GOLD if finisher else ACCENT
    o = [f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="14" fill="none" stroke="{dark(edge, 0.3)}" stroke-width="4"/>',
         f'<rect x="{x + 4}" y="{y + 4}" width="{w - 8}" height="{h - 8}" rx="11" fill="none" stroke="#FFFFFF" stroke-width="4" opacity="0.12"/>',
         f'<rect x="{px}" y="{py}" width="{pw}" height="{ph}" rx="10" fill="url(#plate)"/>',
         f'<rect x="{px + 6}" y="{py + 4}" width="{pw - 12}" height="6" rx="3" fill="#FFFFFF" opacity="0.10"/>',
         f'<rect x="{px}" y="{py}" width="{pw}" height="{ph}" rx="10" fill="none" stroke="{dark(edge, 0.2)}" stroke-width="4"/>',
         f'<rect x="4" y="4" width="232" height="306" rx="22" fill="none" stroke="{dark(edge, 0.35)}" stroke-width="{10 if finisher else 8}"/>',
         f'<rect x="4" y="4" width="232" height="306" rx="22" fill="none" stroke="{edge}" stroke-width="{6 if finisher else 4}"/>',
         '<path d="M26,8 L150,8 Q60,24 10,70 L10,26 Q10,8 26,8 Z" fill="#FFFFFF" opacity="0.16"/>',
         f'<circle cx="{cx}" cy="{cy + 3}" r="{r + 2}" fill="#000000" opacity="0.4"/>',
         f'<circle cx="{cx}" cy="{cy}" r="{r + 3}" fill="{dark(ring_col, 0.45)}"/>',
         f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{ARENA}"/>',
         f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{ring_col}" stroke-width="5"/>',
         f'<path d="M{cx - r + 6},{cy - 8} A{r - 6},{r - 6} 0 0,1 {cx + r - 6},{cy - 8}" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.18"/>']
    if finisher:
        o.append(f'<rect x="12" y="12" width="216" height="290" rx="16" fill="none" stroke="{GOLD_DARK}" stroke-width="4"/>')
        # Stars at the foot only: the top right carries the maximum-damage box.
        for sx, sy in ((30, 284), (210, 284)):
            o.append(f'<polygon points="{star(sx, sy, 14, 6, 5)}" fill="{GOLD}"/>')
    else:
        # Rivets at the regular frame's corners.
        for sx, sy in ((20, 20), (220, 20), (20, 294), (220, 294)):
            o.append(f'<circle cx="{sx}" cy="{sy}" r="5" fill="{light(edge, 0.3)}"/>')
    return svg(240, 320, "".join(o), lin("plate", "#1A1C28", "#07080C"))


# ---------------------------------------------------------------------------
# The cage front, laid over the ring of a cage match (540 x 960, the ring
# backgrounds' canvas): chain-link between three posts and a top rail.
def clipped_diagonal(c, slope, box):
    """The part of the line y = slope * x + c inside box (x0, y0, x1, y1)."""
    x0, y0, x1, y1 = box
    pts = []
    for x in (x0, x1):
        y = slope * x + c
        if y0 <= y <= y1:
            pts.append((x, y))
    for y in (y0, y1):
        x = (y - c) / slope
        if x0 <= x <= x1:
            pts.append((x, y))
    pts = sorted(set((round(px, 1), round(py, 1)) for px, py in pts))
    return (pts[0], pts[-1]) if len(pts) >= 2 and pts[0] != pts[-1] else None


def cage_front():
    box = (24, 130, 516, 760)
    steel, steel_d = "#C9CFDF", "#6E768A"
    o = [f'<rect x="{box[0]}" y="{box[1]}" width="{box[2] - box[0]}" height="{box[3] - box[1]}" fill="#000000" opacity="0.12"/>']
    links = []
    for slope in (1, -1):
        lo = box[1] - slope * box[2] if slope > 0 else box[1] + box[0]
        hi = box[3] - slope * box[0] if slope > 0 else box[3] + box[2]
        c = lo
        while c <= hi:
            seg = clipped_diagonal(c, slope, box)
            if seg:
                (ax, ay), (bx, by) = seg
                links.append(f"M{ax},{ay} L{bx},{by}")
            c += 36
    o.append(f'<path d="{" ".join(links)}" fill="none" stroke="{steel}" stroke-width="4" opacity="0.45"/>')
    o.append(f'<rect x="{box[0] - 8}" y="{box[1] - 14}" width="{box[2] - box[0] + 16}" height="20" rx="8" fill="{steel_d}"/>')
    o.append(f'<rect x="{box[0] - 8}" y="{box[1] - 14}" width="{box[2] - box[0] + 16}" height="7" rx="3" fill="#FFFFFF" opacity="0.3"/>')
    for x in (box[0], 270, box[2]):
        o.append(f'<rect x="{x - 9}" y="{box[1] - 14}" width="18" height="{box[3] - box[1] + 20}" rx="7" fill="{steel_d}"/>')
        o.append(f'<rect x="{x - 7}" y="{box[1] - 10}" width="6" height="{box[3] - box[1] + 12}" rx="3" fill="{steel}" opacity="0.6"/>')
        # Padding at the posts' feet, where the wrestlers hit them.
        o.append(f'<rect x="{x - 14}" y="{box[3] - 120}" width="28" height="110" rx="10" fill="#1B1B22"/>')
        o.append(f'<rect x="{x - 10}" y="{box[3] - 114}" width="8" height="98" rx="4" fill="#FFFFFF" opacity="0.15"/>')
    # A mid rail and the door's frame in the right half.
    o.append(f'<rect x="{box[0]}" y="{(box[1] + box[3]) // 2 - 6}" width="{box[2] - box[0]}" height="12" rx="5" fill="{steel_d}" opacity="0.9"/>')
    o.append(f'<rect x="360" y="{box[3] - 260}" width="100" height="250" rx="6" fill="none" stroke="{steel_d}" stroke-width="10"/>')
    o.append(f'<circle cx="446" cy="{box[3] - 140}" r="8" fill="{GOLD}"/>')
    return svg(540, 960, "".join(o))


# ---------------------------------------------------------------------------
# Heads of the crowd along the front of a 540-wide screen, `rows` rows from y
# `top`, each row darker than the one behind it.
def crowd_front(rows, top, r, darker):
    o = []
    for row in range(rows):
        for k in range(13):
            cx = k * 46 + (row % 2) * 23 - 10
            o.append(f'<circle cx="{cx}" cy="{top + row * 40}" r="{r}" fill="#000000" opacity="{0.45 + row * darker:.2f}"/>')
    return "".join(o)


# The entrance stage (540 x 960, the screen's half size): the tunnel with its
# screen and truss at the back, the ramp the entrant walks down, spotlights
# meeting on the spot where the figure stands (its feet at y 660), and the
# crowd along the front.
def entrance_stage():
    grads = (lin("bg", "#2A0D24", ARENA) + rad("spot", GOLD, GOLD, 0.5, 0.0) + rad("screen", ACCENT, ACCENT, 0.85, 0.25)
             + lin("ramp", "#2B2F47", "#161824"))
    o = ['<rect x="0" y="0" width="540" height="960" fill="url(#bg)"/>']
    # The tunnel: a glowing screen in a steel frame between two truss towers.
    o.append(f'<rect x="120" y="150" width="300" height="200" rx="10" fill="{SURFACE}"/>')
    o.append('<rect x="134" y="164" width="272" height="172" rx="6" fill="url(#screen)"/>')
    o.append(f'<polygon points="{star(270, 250, 54, 22, 5)}" fill="{GOLD}" opacity="0.85"/>')
    for x in (92, 420):
        o.append(f'<rect x="{x}" y="110" width="28" height="330" fill="{LINE}"/>')
        for k in range(8):
            y = 118 + k * 40
            o.append(f'<path d="M{x},{y} L{x + 28},{y + 40} M{x + 28},{y} L{x},{y + 40}" stroke="{MUTED}" '
                     f'stroke-width="4" opacity="0.5"/>')
    o.append(f'<rect x="80" y="100" width="380" height="26" rx="6" fill="{LINE}"/>')
    for k in range(7):
        o.append(f'<circle cx="{120 + k * 50}" cy="113" r="7" fill="{GOLD}" opacity="0.9"/>')
    # The ramp from the tunnel to the front of the screen.
    o.append('<polygon points="190,440 350,440 470,960 70,960" fill="url(#ramp)"/>')
    o.append('<polygon points="190,440 200,440 86,960 70,960" fill="#FFFFFF" opacity="0.08"/>')
    for k in range(6):
        t = k / 5
        y = 470 + t * 440
        half = 80 + t * 190
        for side in (-1, 1):
            o.append(f'<circle cx="{270 + side * half:.1f}" cy="{y:.1f}" r="{4 + 4 * t:.1f}" fill="{ACCENT}" opacity="0.9"/>')
    # Spotlights from the rig, meeting on the entrant's spot.
    for x0 in (40, 500):
        o.append(f'<polygon points="{x0 - 18},0 {x0 + 18},0 {270 + (x0 - 270) * 0.12 + 90},660 {270 + (x0 - 270) * 0.12 - 90},660" '
                 f'fill="{GOLD}" opacity="0.10"/>')
    o.append('<ellipse cx="270" cy="660" rx="200" ry="54" fill="url(#spot)"/>')
    o.append(crowd_front(3, 860, 28, 0.15))
    return svg(540, 960, "".join(o), grads)


# The match screen's backdrop (540 x 960): the arena in the dark, two beams
# crossing over the line-up (its middle at y 620) and the floor lit under it.
def match_backdrop():
    grads = lin("bg", ARENA, "#2A0D16") + rad("floor", ACCENT, ACCENT, 0.32, 0.0)
    o = ['<rect x="0" y="0" width="540" height="960" fill="url(#bg)"/>']
    for x0, x1 in ((-40, 330), (580, 210)):
        o.append(f'<polygon points="{x0 - 30},0 {x0 + 30},0 {x1 + 120},800 {x1 - 120},800" fill="{GOLD}" opacity="0.07"/>')
    o.append('<ellipse cx="270" cy="800" rx="300" ry="70" fill="url(#floor)"/>')
    o.append(crowd_front(2, 900, 26, 0.2))
    return svg(540, 960, "".join(o), grads)


# The winner's burst (540 x 960, drawn over the dimmed ring): gold rays from
# where the winner stands (y 440), a glow behind them and confetti falling.
def winner_burst():
    cx, cy = 270, 440
    grads = rad("glow", GOLD, GOLD, 0.45, 0.0)
    o = []
    for k in range(16):
        a0 = 2 * math.pi * k / 16
        a1 = a0 + math.pi / 28
        o.append(f'<polygon points="{cx},{cy} {cx + 700 * math.cos(a0):.1f},{cy + 700 * math.sin(a0):.1f} '
                 f'{cx + 700 * math.cos(a1):.1f},{cy + 700 * math.sin(a1):.1f}" fill="{GOLD}" opacity="0.08"/>')
    o.append(f'<ellipse cx="{cx}" cy="{cy}" rx="260" ry="260" fill="url(#glow)"/>')
    colours = [GOLD, ACCENT, HIGHFLYER, GAIN, TECHNICAL, TEXT]
    for k in range(46):
        # A fixed scatter: the same confetti on every run.
        x = (k * 97 + 31) % 540
        y = (k * 173 + 57) % 900 + 10
        w, h = 8 + k % 3 * 3, 16 + k % 4 * 3
        turn = (k * 47) % 180
        o.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="2" fill="{colours[k % len(colours)]}" '
                 f'opacity="0.85" transform="rotate({turn} {x + w / 2} {y + h / 2})"/>')
    return svg(540, 960, "".join(o), grads)


# ---------------------------------------------------------------------------
# The vacant figure: an empty place (a title without a holder, a slot not yet
# filled), on the figure canvas so it stands where a wrestler would.
def vacant_figure():
    f = FAMILIES["technical"]
    fill, edge = RAISED, LINE
    o = [f'<polygon points="170,0 230,0 330,{FEET + 10} 70,{FEET + 10}" fill="#FFFFFF" opacity="0.05"/>',
         f'<ellipse cx="200" cy="{FEET}" rx="{f["hip"] + 90}" ry="22" fill="#FFFFFF" opacity="0.06"/>',
         shadow(200, FEET + 2, f["hip"] + 70, 14, 0.25)]
    for side in (-1, 1):
        x_hip = 200 + side * (f["hip"] - f["leg"] / 2)
        o.append(limb(x_hip, WAIST + 40, 200 + side * (f["hip"] - f["leg"] / 2 + 12), FEET - 10, f["leg"], fill))
        o.append(limb(200 + side * (f["sh"] - f["arm"] / 2), NECK_TOP + 70, 200 + side * f["hand"], WAIST + 30, f["arm"], fill))
    o.append(f'<rect x="{200 - f["hip"]}" y="{WAIST - 10}" width="{2 * f["hip"]}" height="84" rx="18" fill="{fill}"/>')
    o.append(f'<path d="{torso_path(f)}" fill="{fill}" stroke="{edge}" stroke-width="6" stroke-dasharray="18 10"/>')
    o.append(f'<rect x="176" y="{NECK_TOP - 10}" width="48" height="52" rx="12" fill="{fill}"/>')
    o.append(f'<ellipse cx="200" cy="95" rx="68" ry="78" fill="{fill}" stroke="{edge}" stroke-width="6"/>')
    o.append(f'<path d="M174,78 Q174,46 200,46 Q226,46 226,74 Q226,94 204,104 L204,118" fill="none" stroke="{MUTED}" '
             f'stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>')
    o.append(f'<circle cx="204" cy="142" r="9" fill="{MUTED}"/>')
    o.append('<ellipse cx="176" cy="58" rx="26" ry="14" fill="#FFFFFF" opacity="0.08"/>')
    return svg(400, 600, "".join(o))


# ---------------------------------------------------------------------------
# Show pictures (poster art, 480 x 270), ring backgrounds (540 x 960) and
# the big-show banners (960 x 240).
def spotlights(w, h, colour, n=3, op=0.22):
    o = []
    for k in range(n):
        x = w * (k + 1) / (n + 1)
        o.append(f'<polygon points="{x - 14},0 {x + 14},0 {x + w * 0.16},{h} {x - w * 0.16},{h}" fill="{colour}" opacity="{op}"/>')
    return "".join(o)


def ring(w, y, colour, scale=1.0, skirt="pleats"):
    """A wrestling ring seen from the crowd, centred at x = w / 2, the mat's
    front edge at y + 60: four posts with turnbuckle pads, three ropes on each
    side, the canvas with its centre mark, the apron and a skirt of `skirt`
    (pleats, stripes or stars)."""
    s = scale
    half = 200 * s
    cx = w / 2
    front_l, front_r = cx - half - 20 * s, cx + half + 20 * s
    back_l, back_r = cx - half * 0.78, cx + half * 0.78
    post, steel = "#C9CFDF", "#8A91A8"
    rope_y = [y - 100 * s + k * 32 * s for k in range(3)]
    back_y = [y - 78 * s + k * 22 * s for k in range(3)]
    o = []
    # Back posts and ropes, behind the canvas.
    for x in (back_l, back_r):
        o.append(f'<rect x="{x - 6 * s:.1f}" y="{y - 88 * s:.1f}" width="{12 * s:.1f}" height="{90 * s:.1f}" rx="{4 * s:.1f}" fill="{steel}"/>')
    for k, yy in enumerate(back_y):
        o.append(limb(round(back_l, 1), round(yy, 1), round(back_r, 1), round(yy, 1), max(4, 4 * s), ACCENT if k == 1 else "#B8BDCC"))
    # The canvas and its centre mark.
    o.append(f'<polygon points="{back_l - 10 * s:.1f},{y:.1f} {back_r + 10 * s:.1f},{y:.1f} {cx + half + 40 * s:.1f},{y + 60 * s:.1f} '
             f'{cx - half - 40 * s:.1f},{y + 60 * s:.1f}" fill="#D9DCE6"/>')
    o.append(f'<polygon points="{back_l - 10 * s:.1f},{y:.1f} {back_r + 10 * s:.1f},{y:.1f} {back_r + 4 * s:.1f},{y + 8 * s:.1f} '
             f'{back_l - 4 * s:.1f},{y + 8 * s:.1f}" fill="#FFFFFF" opacity="0.5"/>')
    o.append(f'<ellipse cx="{cx:.1f}" cy="{y + 32 * s:.1f}" rx="{70 * s:.1f}" ry="{16 * s:.1f}" fill="{colour}" opacity="0.35"/>')
    # Side ropes from the back posts to the front ones.
    for k in range(3):
        o.append(limb(round(back_l, 1), round(back_y[k], 1), round(front_l, 1), round(rope_y[k], 1), max(4, 5 * s), "#E6E8EF"))
        o.append(limb(round(back_r, 1), round(back_y[k], 1), round(front_r, 1), round(rope_y[k], 1), max(4, 5 * s), "#E6E8EF"))
    # The apron's edge and the skirt below it.
    ax, aw = cx - half - 40 * s, 2 * half + 80 * s
    o.append(f'<rect x="{ax:.1f}" y="{y + 60 * s:.1f}" width="{aw:.1f}" height="{14 * s:.1f}" fill="{dark(colour, 0.45)}"/>')
    o.append(f'<rect x="{ax:.1f}" y="{y + 74 * s:.1f}" width="{aw:.1f}" height="{66 * s:.1f}" fill="{colour}"/>')
    o.append(f'<rect x="{ax:.1f}" y="{y + 74 * s:.1f}" width="{aw:.1f}" height="{8 * s:.1f}" fill="#FFFFFF" opacity="0.25"/>')
    if skirt == "pleats":
        for k in range(1, int(aw / (24 * s))):
            x = ax + k * 24 * s
            o.append(f'<rect x="{x - 2 * s:.1f}" y="{y + 82 * s:.1f}" width="{4 * s:.1f}" height="{58 * s:.1f}" fill="#000000" opacity="0.18"/>')
    elif skirt == "stripes":
        for k, op in ((0, 0.3), (1, 0.15)):
            o.append(f'<rect x="{ax:.1f}" y="{y + (96 + k * 18) * s:.1f}" width="{aw:.1f}" height="{8 * s:.1f}" fill="#FFFFFF" opacity="{op}"/>')
    else:
        for k in range(7):
            x = ax + aw * (k + 0.5) / 7
            o.append(f'<polygon points="{star(round(x, 1), round(y + 110 * s, 1), 9 * s, 4 * s, 5)}" fill="#FFFFFF" opacity="0.35"/>')
    # The skirt's centre plate.
    o.append(f'<rect x="{cx - 56 * s:.1f}" y="{y + 90 * s:.1f}" width="{112 * s:.1f}" height="{38 * s:.1f}" rx="{10 * s:.1f}" fill="{ARENA}"/>')
    o.append(f'<polygon points="{star(cx, round(y + 109 * s, 1), 14 * s, 6 * s, 5)}" fill="{GOLD}"/>')
    o.append(f'<rect x="{ax:.1f}" y="{y + 136 * s:.1f}" width="{aw:.1f}" height="{4 * s:.1f}" fill="#000000" opacity="0.35"/>')
    # Front posts with a turnbuckle pad at every rope, then the front ropes.
    for x in (front_l, front_r):
        o.append(f'<rect x="{x - 9 * s:.1f}" y="{y - 112 * s:.1f}" width="{18 * s:.1f}" height="{186 * s:.1f}" rx="{6 * s:.1f}" fill="{post}"/>')
        o.append(f'<rect x="{x - 6 * s:.1f}" y="{y - 108 * s:.1f}" width="{5 * s:.1f}" height="{176 * s:.1f}" rx="{2 * s:.1f}" fill="#FFFFFF" opacity="0.45"/>')
    for k in range(3):
        o.append(limb(round(front_l, 1), round(rope_y[k], 1), round(front_r, 1), round(rope_y[k], 1), max(4, 6 * s),
                      ACCENT if k == 1 else "#F2F3F7"))
    for x in (front_l, front_r):
        for k, yy in enumerate(rope_y):
            pad = colour if k != 1 else "#F2F3F7"
            o.append(f'<rect x="{x - 13 * s:.1f}" y="{yy - 11 * s:.1f}" width="{26 * s:.1f}" height="{22 * s:.1f}" rx="{7 * s:.1f}" fill="{pad}"/>')
            o.append(f'<rect x="{x - 11 * s:.1f}" y="{yy - 9 * s:.1f}" width="{22 * s:.1f}" height="{6 * s:.1f}" rx="{3 * s:.1f}" fill="#FFFFFF" opacity="0.35"/>')
    return "".join(o)


def emblem(kind, cx, cy, r, c):
    """A show's emblem, `r` about its half size."""
    if kind == "star":
        return f'<polygon points="{star(cx, cy, r, r * 0.42, 5)}" fill="{c}"/>'
    if kind == "crown":
        return (f'<polygon points="{cx - r},{cy + r * 0.6} {cx - r},{cy - r * 0.5} {cx - r * 0.5},{cy} {cx},{cy - r} '
                f'{cx + r * 0.5},{cy} {cx + r},{cy - r * 0.5} {cx + r},{cy + r * 0.6}" fill="{c}"/>'
                f'<rect x="{cx - r}" y="{cy + r * 0.6}" width="{2 * r}" height="{r * 0.25}" rx="3" fill="{GOLD}"/>')
    if kind == "bolt":
        return (f'<polygon points="{cx + r * 0.3},{cy - r} {cx - r * 0.6},{cy + r * 0.15} {cx - r * 0.05},{cy + r * 0.15} '
                f'{cx - r * 0.3},{cy + r} {cx + r * 0.65},{cy - r * 0.25} {cx + r * 0.1},{cy - r * 0.25} {cx + r * 0.5},{cy - r}" fill="{c}"/>')
    if kind == "flame":
        return (f'<path d="M{cx},{cy + r} Q{cx - r},{cy + r * 0.8} {cx - r * 0.6},{cy} Q{cx - r * 0.3},{cy + r * 0.3} {cx - r * 0.2},{cy + r * 0.1} '
                f'Q{cx - r * 0.3},{cy - r * 0.6} {cx + r * 0.1},{cy - r} Q{cx + r * 0.1},{cy - r * 0.4} {cx + r * 0.5},{cy - r * 0.1} '
                f'Q{cx + r},{cy + r * 0.6} {cx},{cy + r} Z" fill="{c}"/>')
    if kind == "shield":
        return f'<path d="M{cx - r},{cy - r * 0.8} L{cx + r},{cy - r * 0.8} L{cx + r * 0.9},{cy + r * 0.1} Q{cx},{cy + r * 1.1} {cx},{cy + r * 1.1} Q{cx},{cy + r * 1.1} {cx - r * 0.9},{cy + r * 0.1} Z" fill="{c}"/>'
    if kind == "diamond":
        return (f'<polygon points="{cx},{cy - r} {cx + r * 0.8},{cy - r * 0.1} {cx},{cy + r} {cx - r * 0.8},{cy - r * 0.1}" fill="{c}"/>'
                f'<polygon points="{cx},{cy - r} {cx + r * 0.8},{cy - r * 0.1} {cx},{cy - r * 0.1}" fill="#FFFFFF" opacity="0.3"/>')
    if kind == "sun":
        return (f'<polygon points="{star(cx, cy, r, r * 0.62, 12)}" fill="{c}" opacity="0.7"/>'
                f'<circle cx="{cx}" cy="{cy}" r="{r * 0.5:.1f}" fill="{c}"/>')
    if kind == "snow":
        return "".join(limb(round(cx - r * math.cos(a), 1), round(cy - r * math.sin(a), 1), round(cx + r * math.cos(a), 1),
                            round(cy + r * math.sin(a), 1), max(5, r * 0.18), c) for a in (0, math.pi / 3, 2 * math.pi / 3))
    if kind == "moon":
        return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{c}"/>'
                f'<circle cx="{cx + r * 0.45:.1f}" cy="{cy - r * 0.25:.1f}" r="{r * 0.8:.1f}" fill="{ARENA}" opacity="0.9"/>')
    if kind == "mountain":
        return (f'<polygon points="{cx - r * 1.2},{cy + r * 0.8} {cx - r * 0.3},{cy - r} {cx + r * 0.2},{cy - r * 0.1} '
                f'{cx + r * 0.55},{cy - r * 0.6} {cx + r * 1.2},{cy + r * 0.8}" fill="{c}"/>'
                f'<polygon points="{cx - r * 0.55},{cy - r * 0.5} {cx - r * 0.3},{cy - r} {cx - r * 0.05},{cy - r * 0.5}" fill="#FFFFFF"/>')
    if kind == "wings":
        out = []
        for side in (-1, 1):
            for k in range(3):
                out.append(f'<path d="M{cx},{cy} Q{cx + side * r * (0.6 + k * 0.3)},{cy - r * (1 - k * 0.3)} '
                           f'{cx + side * r * (1.1 + k * 0.1)},{cy - r * (0.6 - k * 0.5)}" fill="none" stroke="{c}" '
                           f'stroke-width="{max(5, r * 0.2):.1f}" stroke-linecap="round"/>')
        return "".join(out) + f'<circle cx="{cx}" cy="{cy}" r="{r * 0.25:.1f}" fill="{GOLD}"/>'
    if kind == "skull":
        return (f'<ellipse cx="{cx}" cy="{cy - r * 0.15}" rx="{r * 0.8}" ry="{r * 0.75}" fill="{c}"/>'
                f'<rect x="{cx - r * 0.45}" y="{cy + r * 0.4}" width="{r * 0.9}" height="{r * 0.45}" rx="4" fill="{c}"/>'
                f'<circle cx="{cx - r * 0.3}" cy="{cy - r * 0.1}" r="{r * 0.2}" fill="{ARENA}"/>'
                f'<circle cx="{cx + r * 0.3}" cy="{cy - r * 0.1}" r="{r * 0.2}" fill="{ARENA}"/>')
    if kind == "trophy":
        return (f'<path d="M{cx - r * 0.7},{cy - r} L{cx + r * 0.7},{cy - r} Q{cx + r * 0.7},{cy + r * 0.2} {cx},{cy + r * 0.3} '
                f'Q{cx - r * 0.7},{cy + r * 0.2} {cx - r * 0.7},{cy - r} Z" fill="{c}"/>'
                f'<rect x="{cx - r * 0.12}" y="{cy + r * 0.3}" width="{r * 0.24}" height="{r * 0.4}" fill="{c}"/>'
                f'<rect x="{cx - r * 0.5}" y="{cy + r * 0.7}" width="{r}" height="{r * 0.25}" rx="3" fill="{GOLD}"/>'
                f'<path d="M{cx - r * 0.7},{cy - r * 0.7} Q{cx - r * 1.1},{cy - r * 0.6} {cx - r * 0.6},{cy - r * 0.1}" fill="none" stroke="{c}" stroke-width="{max(4, r * 0.12):.1f}"/>'
                f'<path d="M{cx + r * 0.7},{cy - r * 0.7} Q{cx + r * 1.1},{cy - r * 0.6} {cx + r * 0.6},{cy - r * 0.1}" fill="none" stroke="{c}" stroke-width="{max(4, r * 0.12):.1f}"/>')
    if kind == "hexagon":
        pts = " ".join(f"{cx + r * math.cos(math.pi / 3 * k):.1f},{cy + r * math.sin(math.pi / 3 * k):.1f}" for k in range(6))
        return (f'<polygon points="{pts}" fill="none" stroke="{c}" stroke-width="{max(5, r * 0.16):.1f}"/>'
                f'<path d="M{cx - r * 0.5},{cy - r * 0.6} L{cx - r * 0.5},{cy + r * 0.6} M{cx},{cy - r * 0.85} L{cx},{cy + r * 0.85} '
                f'M{cx + r * 0.5},{cy - r * 0.6} L{cx + r * 0.5},{cy + r * 0.6}" stroke="{c}" stroke-width="{max(4, r * 0.1):.1f}"/>')
    if kind == "wave":
        return (f'<path d="M{cx - r},{cy + r * 0.3} Q{cx - r * 0.5},{cy - r * 0.5} {cx},{cy + r * 0.3} Q{cx + r * 0.5},{cy + r * 1.1} {cx + r},{cy + r * 0.3}" '
                f'fill="none" stroke="{c}" stroke-width="{max(6, r * 0.22):.1f}" stroke-linecap="round"/>'
                f'<path d="M{cx - r},{cy - r * 0.3} Q{cx - r * 0.5},{cy - r * 1.1} {cx},{cy - r * 0.3} Q{cx + r * 0.5},{cy + r * 0.5} {cx + r},{cy - r * 0.3}" '
                f'fill="none" stroke="{c}" stroke-width="{max(4, r * 0.14):.1f}" stroke-linecap="round" opacity="0.6"/>')
    # fist
    return (f'<rect x="{cx - r * 0.6}" y="{cy - r * 0.5}" width="{r * 1.2}" height="{r}" rx="{r * 0.3:.1f}" fill="{c}"/>'
            f'<rect x="{cx - r * 0.85}" y="{cy - r * 0.1}" width="{r * 0.45}" height="{r * 0.7}" rx="{r * 0.2:.1f}" fill="{c}"/>'
            f'<path d="M{cx - r * 0.2},{cy - r * 0.5} L{cx - r * 0.2},{cy} M{cx + r * 0.2},{cy - r * 0.5} L{cx + r * 0.2},{cy}" stroke="{dark(c, 0.35)}" stroke-width="4" stroke-linecap="round"/>')


# One look per show: its colour and night sky, its emblem, how the arena is
# dressed (spotlights, a big screen, pyro, a lighting truss) and its ring's skirt.
SHOWS = [
    (ACCENT, "#3A0E12", "star", "spots", "pleats"),
    (HIGHFLYER, "#0B2340", "bolt", "screen", "stripes"),
    (GAIN, "#0B2E1A", "shield", "truss", "pleats"),
    (TECHNICAL, "#1E1240", "diamond", "spots", "stars"),
    (BRAWLER, "#3A1E08", "fist", "pyro", "stripes"),
    (GOLD, "#3A2A08", "crown", "pyro", "stars"),
    ("#7FD3F5", "#0A2430", "snow", "screen", "pleats"),
    (WARN, "#3A1C06", "sun", "truss", "stripes"),
    (MUTED, "#1A1C28", "skull", "spots", "pleats"),
    ("#2FB3A0", "#062A26", "wave", "screen", "stars"),
    ("#D04AA0", "#33102A", "flame", "pyro", "pleats"),
    (HIGHFLYER, "#101840", "wings", "truss", "stars"),
    ("#C9CFDF", "#161A2A", "moon", "spots", "stripes"),
    (GAIN, "#14300E", "mountain", "screen", "stripes"),
    (ACCENT, "#2A0A10", "hexagon", "truss", "pleats"),
    (GOLD, "#2E1E06", "trophy", "pyro", "stars"),
]


def arena_dressing(kind, w, h, c, n):
    o = []
    if kind == "spots":
        o.append(spotlights(w, h, c, 3 + n % 2))
    elif kind == "screen":
        o.append(f'<rect x="{w * 0.28:.0f}" y="14" width="{w * 0.44:.0f}" height="{h * 0.34:.0f}" rx="8" fill="#0B0C12"/>')
        o.append(f'<rect x="{w * 0.28 + 6:.0f}" y="20" width="{w * 0.44 - 12:.0f}" height="{h * 0.34 - 12:.0f}" rx="4" fill="{c}" opacity="0.35"/>')
        o.append(spotlights(w, h, c, 2, 0.16))
    elif kind == "truss":
        o.append(f'<rect x="0" y="10" width="{w}" height="12" fill="#3A3F5C"/>')
        for k in range(8):
            x = w * (k + 0.5) / 8
            o.append(f'<circle cx="{x:.0f}" cy="28" r="8" fill="{light(c, 0.5)}"/>')
            o.append(f'<polygon points="{x - 6:.0f},30 {x + 6:.0f},30 {x + 30:.0f},{h * 0.8:.0f} {x - 30:.0f},{h * 0.8:.0f}" fill="{c}" opacity="0.10"/>')
    else:  # pyro
        for k, x in enumerate((w * 0.08, w * 0.92)):
            for j in range(3):
                o.append(f'<polygon points="{x - 10 + j * 10:.0f},{h * 0.72:.0f} {x - 4 + j * 10:.0f},{h * (0.3 - j * 0.05):.0f} '
                         f'{x + 2 + j * 10:.0f},{h * 0.72:.0f}" fill="{GOLD if j == 1 else c}" opacity="0.85"/>')
        o.append(spotlights(w, h, c, 2, 0.18))
    return "".join(o)


def show_picture(n):
    c, deep, mark, dressing, skirt = SHOWS[(n - 1) % len(SHOWS)]
    grads = lin("bg", deep, ARENA)
    o = ['<rect x="0" y="0" width="480" height="270" fill="url(#bg)"/>', arena_dressing(dressing, 480, 270, c, n)]
    o.append(ring(480, 170, c, 0.62, skirt))
    for k in range(15):  # the crowd, with a few lights held up
        o.append(f'<circle cx="{k * 34 + 6}" cy="{262 - (k % 2) * 6}" r="22" fill="#000000" opacity="0.55"/>')
        if (k * 7 + n) % 5 == 0:
            o.append(f'<circle cx="{k * 34 + 14}" cy="232" r="3" fill="#FFFFFF" opacity="0.8"/>')
    ey = 58 if dressing != "screen" else 54
    o.append(f'<g opacity="0.35" transform="translate(4 5)">{emblem(mark, 240, ey, 34, "#000000")}</g>')
    o.append(emblem(mark, 240, ey, 34, c if dressing != "screen" else light(c, 0.3)))
    return svg(480, 270, "".join(o), grads)


def ring_background(n):
    """The ring of a show background, each its own arena: a big screen and
    pyro, a stadium with an upper tier, or a lighting truss over smoke."""
    c, deep = [(ACCENT, "#3A0E12"), (HIGHFLYER, "#0B2340"), (TECHNICAL, "#1E1240")][n - 1]
    grads = lin("bg", deep, ARENA) + rad("glow", c, c, 0.35, 0.0)
    o = ['<rect x="0" y="0" width="540" height="960" fill="url(#bg)"/>',
         '<ellipse cx="270" cy="320" rx="360" ry="280" fill="url(#glow)"/>']
    if n == 1:
        o.append('<rect x="110" y="60" width="320" height="190" rx="14" fill="#0B0C12"/>')
        o.append(f'<rect x="122" y="72" width="296" height="166" rx="8" fill="{c}" opacity="0.3"/>')
        o.append(emblem("star", 270, 155, 56, light(c, 0.3)))
        o.append(arena_dressing("pyro", 540, 760, c, n))
    elif n == 2:
        for row in range(3):  # the upper tier
            for k in range(14):
                o.append(f'<circle cx="{k * 40 + (row % 2) * 20}" cy="{150 + row * 34}" r="18" fill="#000000" opacity="0.4"/>')
        o.append('<rect x="0" y="250" width="540" height="10" fill="#3A3F5C"/>')
        for x in (60, 480):
            o.append(f'<rect x="{x - 30}" y="40" width="60" height="36" rx="6" fill="#E6EAF2"/>')
            o.append(f'<polygon points="{x - 24},76 {x + 24},76 {x + 120 * (1 if x < 270 else -1) + 60},700 {x + 120 * (1 if x < 270 else -1) - 60},700" fill="#FFFFFF" opacity="0.07"/>')
        o.append(spotlights(540, 700, c, 3, 0.12))
    else:
        o.append(arena_dressing("truss", 540, 760, c, n))
        for k in range(6):  # smoke low over the ring
            o.append(f'<ellipse cx="{k * 110}" cy="{600 + (k % 2) * 20}" rx="120" ry="40" fill="#FFFFFF" opacity="0.05"/>')
    for row in range(4):
        for k in range(12):
            o.append(f'<circle cx="{k * 48 + (row % 2) * 24}" cy="{820 + row * 44}" r="26" fill="#000000" opacity="{0.35 + row * 0.1:.2f}"/>')
    o.append(ring(540, 620, c, 1.0, ["pleats", "stripes", "stars"][n - 1]))
    return svg(540, 960, "".join(o), grads)


BANNER_MOTIFS = ["crown", "flame", "bolt", "star", "snow", "sun", "skull", "wave", "diamond", "shield", "fist"]
BANNER_COLOURS = [GOLD, ACCENT, HIGHFLYER, TECHNICAL, "#7FD3F5", WARN, MUTED, "#2FB3A0", "#D04AA0", GAIN, BRAWLER]


def banner(n):
    c = BANNER_COLOURS[(n - 1) % len(BANNER_COLOURS)]
    m = BANNER_MOTIFS[(n - 1) % len(BANNER_MOTIFS)]
    grads = lin("bg", dark(c, 0.55), ARENA, "100%", "0%")
    o = ['<rect x="0" y="0" width="960" height="240" rx="24" fill="url(#bg)"/>',
         f'<polygon points="600,0 960,0 960,240 480,240" fill="{c}" opacity="0.25"/>',
         f'<polygon points="720,0 960,0 960,240 640,240" fill="{c}" opacity="0.25"/>',
         f'<rect x="0" y="0" width="16" height="240" fill="{c}"/>']
    cx, cy = 820, 120
    if m == "crown":
        shape = f'<polygon points="740,170 740,80 780,120 820,60 860,120 900,80 900,170" fill="{GOLD}"/>'
    elif m == "flame":
        shape = f'<path d="M820,200 Q750,180 770,120 Q790,150 800,130 Q790,80 830,40 Q830,90 860,110 Q890,160 820,200 Z" fill="{c}"/>'
    elif m == "bolt":
        shape = f'<polygon points="840,30 770,130 815,130 795,210 875,100 830,100 855,30" fill="{c}"/>'
    elif m == "star":
        shape = f'<polygon points="{star(cx, cy, 80, 34, 5)}" fill="{c}"/>'
    elif m == "snow":
        shape = "".join(limb(cx - 70 * math.cos(a), cy - 70 * math.sin(a), cx + 70 * math.cos(a), cy + 70 * math.sin(a), 14, c)
                        for a in (0, math.pi / 3, 2 * math.pi / 3))
    elif m == "sun":
        shape = f'<circle cx="{cx}" cy="{cy}" r="46" fill="{c}"/><polygon points="{star(cx, cy, 92, 56, 12)}" fill="{c}" opacity="0.6"/>'
    elif m == "skull":
        shape = (f'<ellipse cx="{cx}" cy="{cy - 10}" rx="60" ry="56" fill="{TEXT}"/><rect x="{cx - 34}" y="{cy + 30}" width="68" height="36" rx="10" fill="{TEXT}"/>'
                 f'<circle cx="{cx - 22}" cy="{cy - 8}" r="14" fill="{ARENA}"/><circle cx="{cx + 22}" cy="{cy - 8}" r="14" fill="{ARENA}"/>')
    elif m == "wave":
        shape = (f'<path d="M730,150 Q760,100 790,150 Q820,200 850,150 Q880,100 910,150" fill="none" stroke="{c}" stroke-width="18" stroke-linecap="round"/>'
                 f'<path d="M730,100 Q760,50 790,100 Q820,150 850,100 Q880,50 910,100" fill="none" stroke="{c}" stroke-width="12" stroke-linecap="round" opacity="0.6"/>')
    elif m == "diamond":
        shape = f'<polygon points="{cx},40 {cx + 70},110 {cx},200 {cx - 70},110" fill="{c}"/><polygon points="{cx},40 {cx + 70},110 {cx},110" fill="#FFFFFF" opacity="0.3"/>'
    elif m == "shield":
        shape = f'<path d="M{cx - 66},50 L{cx + 66},50 L{cx + 60},130 Q{cx},200 {cx},200 Q{cx},200 {cx - 60},130 Z" fill="{c}"/>'
    else:
        shape = motif("fist", c).replace('x="', 'x="').join(["<g transform=\"translate(700 0)\">", "</g>"])
    o.append(f'<g opacity="0.35" transform="translate(8 8)">{shape.replace(c, "#000000").replace(GOLD, "#000000")}</g>')
    o.append(shape)
    o.append('<rect x="0" y="0" width="960" height="80" rx="24" fill="#FFFFFF" opacity="0.05"/>')
    return svg(960, 240, "".join(o), grads)


# ---------------------------------------------------------------------------
# Icons, 96 x 96.
def icon(name):
    o = []
    if name.startswith("style_"):
        c = {"style_highflyer": HIGHFLYER, "style_powerhouse": POWERHOUSE, "style_brawler": BRAWLER,
             "style_technical": TECHNICAL}[name]
        o.append(f'<circle cx="48" cy="50" r="42" fill="{dark(c, 0.4)}"/><circle cx="48" cy="46" r="42" fill="{c}"/>')
        o.append('<ellipse cx="34" cy="26" rx="20" ry="10" fill="#FFFFFF" opacity="0.25"/>')
        glyph = {"style_highflyer": '<path d="M18,56 Q48,6 78,56 L64,52 Q48,30 32,52 Z" fill="#FFFFFF"/><circle cx="48" cy="64" r="9" fill="#FFFFFF"/>',
                 "style_powerhouse": '<rect x="18" y="38" width="60" height="14" rx="6" fill="#FFFFFF"/><rect x="14" y="26" width="14" height="38" rx="5" fill="#FFFFFF"/><rect x="68" y="26" width="14" height="38" rx="5" fill="#FFFFFF"/>',
                 "style_brawler": '<rect x="26" y="30" width="44" height="36" rx="12" fill="#FFFFFF"/><rect x="20" y="44" width="18" height="26" rx="8" fill="#FFFFFF"/>',
                 "style_technical": '<circle cx="48" cy="46" r="22" fill="none" stroke="#FFFFFF" stroke-width="10"/><path d="M48,14 L48,26 M48,66 L48,78 M16,46 L28,46 M68,46 L80,46" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round"/>'}[name]
        o.append(glyph)
    elif name == "trainer":
        o += [f'<path d="M48,6 L84,20 L80,58 Q48,92 48,92 Q48,92 16,58 L12,20 Z" fill="{GAIN}"/>',
              '<path d="M30,50 L44,64 L68,34" fill="none" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>']
    elif name == "main_event":
        o += [f'<polygon points="{star(48, 50, 44, 20, 5)}" fill="{dark(ACCENT, 0.3)}"/>',
              f'<polygon points="{star(48, 46, 44, 20, 5)}" fill="{ACCENT}"/>',
              f'<polygon points="{star(48, 46, 18, 8, 5)}" fill="{GOLD}"/>']
    elif name in ("world_title", "battle_belt"):
        plate = GOLD if name == "world_title" else "#C9CFDF"
        strap = "#1B1B22" if name == "world_title" else ACCENT
        o += [f'<rect x="4" y="36" width="88" height="28" rx="10" fill="{strap}"/>',
              f'<ellipse cx="48" cy="52" rx="28" ry="26" fill="{dark(plate, 0.3)}"/>',
              f'<ellipse cx="48" cy="48" rx="28" ry="26" fill="{plate}"/>',
              f'<polygon points="{star(48, 48, 14, 6, 5)}" fill="{ACCENT}"/>',
              '<ellipse cx="38" cy="34" rx="12" ry="5" fill="#FFFFFF" opacity="0.4"/>']
    elif name.startswith("medal_"):
        rank = int(name[-1])
        c = [GOLD, "#C9CFDF", "#D08A4E"][rank - 1]
        o += [f'<polygon points="28,4 44,4 52,40 36,40" fill="{ACCENT}"/><polygon points="68,4 52,4 44,40 60,40" fill="{HIGHFLYER}"/>',
              f'<circle cx="48" cy="62" r="30" fill="{dark(c, 0.35)}"/><circle cx="48" cy="60" r="30" fill="{c}"/>',
              f'<circle cx="48" cy="60" r="20" fill="none" stroke="{dark(c, 0.25)}" stroke-width="4"/>',
              '<ellipse cx="38" cy="46" rx="12" ry="6" fill="#FFFFFF" opacity="0.35"/>']
        for k in range(rank):
            o.append(f'<circle cx="{48 + (k - (rank - 1) / 2) * 12}" cy="60" r="5" fill="{dark(c, 0.45)}"/>')
    elif name == "coins":
        for k, (x, y) in enumerate([(36, 58), (60, 44)]):
            o += [f'<ellipse cx="{x}" cy="{y + 4}" rx="28" ry="28" fill="{GOLD_DARK}"/>',
                  f'<circle cx="{x}" cy="{y}" r="28" fill="{GOLD}"/>',
                  f'<circle cx="{x}" cy="{y}" r="18" fill="none" stroke="{GOLD_DARK}" stroke-width="5"/>',
                  f'<ellipse cx="{x - 9}" cy="{y - 14}" rx="10" ry="5" fill="#FFFFFF" opacity="0.4"/>']
    elif name == "inbox":
        o += [f'<rect x="10" y="22" width="76" height="56" rx="10" fill="{TEXT}"/>',
              f'<path d="M14,28 L48,54 L82,28" fill="none" stroke="{MUTED}" stroke-width="7" stroke-linejoin="round"/>']
    elif name.startswith("tab_"):
        c = "#FFFFFF"  # tinted by the tab bar: pure white gives the tint's exact colour
        if name == "tab_roster":
            o += [f'<circle cx="34" cy="30" r="14" fill="{c}"/><path d="M10,80 Q10,50 34,50 Q58,50 58,80 Z" fill="{c}"/>',
                  f'<circle cx="64" cy="34" r="12" fill="{c}" opacity="0.7"/><path d="M48,80 Q50,54 64,54 Q86,54 86,80 Z" fill="{c}" opacity="0.7"/>']
        elif name == "tab_training":
            o += [f'<rect x="20" y="42" width="56" height="12" rx="5" fill="{c}"/>',
                  f'<rect x="10" y="24" width="16" height="48" rx="6" fill="{c}"/><rect x="70" y="24" width="16" height="48" rx="6" fill="{c}"/>']
        elif name == "tab_store":
            o += [f'<path d="M14,34 L82,34 L74,84 L22,84 Z" fill="{c}"/>',
                  f'<path d="M32,36 Q32,10 48,10 Q64,10 64,36" fill="none" stroke="{c}" stroke-width="8"/>']
        else:
            o += [f'<circle cx="48" cy="48" r="36" fill="none" stroke="{c}" stroke-width="8"/>',
                  f'<path d="M12,48 L84,48 M48,12 Q24,48 48,84 M48,12 Q72,48 48,84" fill="none" stroke="{c}" stroke-width="7"/>']
    elif name == "spinner":
        o += [f'<circle cx="48" cy="48" r="36" fill="none" stroke="{LINE}" stroke-width="12"/>',
              f'<path d="M48,12 A36,36 0 0,1 84,48" fill="none" stroke="{ACCENT}" stroke-width="12" stroke-linecap="round"/>']
    elif name == "check":
        o += [f'<circle cx="48" cy="48" r="42" fill="{GAIN}"/>',
              '<path d="M26,50 L42,66 L70,32" fill="none" stroke="#FFFFFF" stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/>']
    elif name == "error":
        o += [f'<circle cx="48" cy="48" r="42" fill="{LOSS}"/>',
              '<rect x="42" y="20" width="12" height="38" rx="6" fill="#FFFFFF"/><circle cx="48" cy="72" r="7" fill="#FFFFFF"/>']
    elif name == "close":
        o.append(f'<path d="M24,24 L72,72 M72,24 L24,72" stroke="{TEXT}" stroke-width="11" stroke-linecap="round"/>')
    elif name == "back":
        o.append(f'<path d="M60,16 L28,48 L60,80" fill="none" stroke="{TEXT}" stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/>')
    elif name == "forward":
        o.append(f'<path d="M36,16 L68,48 L36,80" fill="none" stroke="{TEXT}" stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/>')
    elif name == "plus":
        o.append(f'<path d="M48,18 L48,78 M18,48 L78,48" stroke="{TEXT}" stroke-width="12" stroke-linecap="round"/>')
    elif name == "cards":
        # A fan of three move cards: the collection.
        for k, (angle, colour) in enumerate([(-16, HIGHFLYER), (0, ACCENT), (16, GOLD)]):
            o += [f'<g transform="rotate({angle} 48 84)">',
                  f'<rect x="30" y="18" width="36" height="52" rx="6" fill="{dark(colour, 0.35)}"/>',
                  f'<rect x="30" y="16" width="36" height="52" rx="6" fill="{colour}"/>',
                  f'<rect x="35" y="21" width="26" height="26" rx="4" fill="{ARENA}" opacity="0.55"/>',
                  f'<rect x="35" y="52" width="26" height="8" rx="3" fill="#FFFFFF" opacity="0.7"/>',
                  '</g>']
    elif name == "marker":
        # Pure white, tinted where it is used; a faint lower shade gives it depth.
        o.append('<circle cx="48" cy="48" r="40" fill="#FFFFFF"/>'
                 '<path d="M12,60 A40,40 0 0,0 84,60 A44,44 0 0,1 12,60 Z" fill="#000000" opacity="0.18"/>')
    return svg(96, 96, "".join(o))


ICONS = ["style_highflyer", "style_powerhouse", "style_brawler", "style_technical", "trainer", "main_event",
         "world_title", "battle_belt", "medal_1", "medal_2", "medal_3", "coins", "inbox", "tab_roster",
         "tab_training", "tab_store", "tab_community", "spinner", "check", "error", "close", "back", "forward",
         "marker", "plus", "cards"]


def write_head_tones(count):
    """The head-to-tone table the figure tints its body's skin with, written
    beside the code that draws the heads."""
    rows = ",\n".join(f'    Color::Hex("{head_tone(i)}")' for i in range(count))
    text = ("#pragma once\n"
            "// Written by assets/tools/make_art.py with the heads: the skin tone of\n"
            "// head n (the server's head id) is element n - 1. The figure tints the\n"
            "// body's skin layer with it, so skin always matches the head.\n"
            "#include <array>\n\n"
            "#include \"platform/color.h\"\n\n"
            "namespace Avatar {\n"
            f"inline constexpr std::array<Color, {count}> kHeadTones = {{{{\n{rows},\n}}}};\n"
            "}  // namespace Avatar\n")
    path = os.path.join(ROOT, "..", "src", "avatar", "head_tones.h")
    with open(path, "w") as f:
        f.write(text)
    written.append("../src/avatar/head_tones.h")


def counts():
    """The counts of indexed pictures, read from the header the server shares."""
    path = os.path.join(ROOT, "..", "src", "shared", "picture_counts.h")
    out = {}
    for line in open(path):
        line = line.strip()
        if line.startswith("constexpr int k"):
            name, value = line[len("constexpr int "):].split("=")
            out[name.strip()] = int(value.split(";")[0])
    return out


def main():
    n = counts()
    for key, family, trunks, variant in BODIES:
        skin_layer, outfit = body_layers(family, trunks, variant)
        write(f"bodies/{key}_skin.svg", skin_layer)
        write(f"bodies/{key}.svg", outfit)
    for key in GEAR:
        write(f"gear/{key}.svg", gear_piece(key))
    for kind in ("world", "battle"):
        for size in ("all", "pow"):
            write(f"belts/{kind}_{size}.svg", belt(kind, size))
    for i in range(1, n["kHeads"] + 1):
        write(f"heads/{i}.svg", head(i - 1))
    write_head_tones(n["kHeads"])
    for i in range(1, n["kMoves"] + 1):
        write(f"moves/{i}.svg", move_picture(i))
    for i in range(1, n["kGimmicks"] + 1):
        write(f"gimmicks/{i}.svg", gimmick(i))
    for kind in ("pin", "broken_pin", "escape", "broken_escape", "elimination"):
        write(f"cards/{kind}.svg", card(kind))
    for kind in ("regular", "finisher"):
        write(f"frames/{kind}_bg.svg", frame_bg(kind))
        write(f"frames/{kind}_top.svg", frame_top(kind))
    for name, colour in TYPE_BACKGROUNDS:
        write(f"frames/type_{name}.svg", type_background(name, colour))
    write("overlays/cage_front.svg", cage_front())
    write("overlays/entrance.svg", entrance_stage())
    write("overlays/match_screen.svg", match_backdrop())
    write("overlays/winner.svg", winner_burst())
    write("figures/vacant.svg", vacant_figure())
    for i in range(1, n["kShows"] + 1):
        write(f"shows/{i}.svg", show_picture(i))
    for i in range(1, n["kRingBackgrounds"] + 1):
        write(f"rings/{i}.svg", ring_background(i))
    for i in range(1, n["kBigShowBanners"] + 1):
        write(f"banners/{i}.svg", banner(i))
    for name in ICONS:
        write(f"icons/{name}.svg", icon(name))
    print(f"wrote {len(written)} files under {ROOT}")


if __name__ == "__main__":
    main()
