"""Writer of geometry files: the header and sections 01 to 12 and 15 to 31, in file order.

A `Wing` holds every value as plain Python data; `write(wing, path)` writes the file line by line.
Free lines (titles and comments) are written with a short text so that a designer can read the
file; every value line holds exactly the items its read takes.
"""


def fmt(v):
    """A real item: short, always with a decimal point."""
    if isinstance(v, int):
        v = float(v)
    s = "%.4f" % v
    s = s.rstrip("0")
    if s.endswith("."):
        s += "0"
    return "-0.0" if s == "-0.0" else s


def ints(*vals):
    return " ".join("%d" % v for v in vals)


def reals(*vals):
    return " ".join(fmt(v) for v in vals)


STARS = "*" * 33


class Out:
    def __init__(self):
        self.lines = []

    def free(self, *texts):
        self.lines.extend(texts)

    def line(self, text):
        self.lines.append(text)

    def title(self, text, *more):
        """The three title lines that open a section, and any further free lines."""
        self.lines.extend([STARS, "* " + text, STARS] + list(more))


def write(w, path):
    o = Out()
    m = len(w["ribs"])
    # Header: lines 1 to 26.
    o.free("********************************************************",
           "*  ZEPHYRCANOPUS GEOMETRY FILE",
           "*  " + w["title"],
           "*  Lengths in cm, angles in degrees, allowances in mm.",
           "*  Each read takes a new line; lines of text are titles.",
           "********************************************************",
           "",
           "* 0. General data",
           "* Brand name:")
    o.line('"%s"' % w["brand"])
    o.free("* Wing name:")
    o.line('"%s"' % w["model"])
    o.free("* Drawing scale (layout factor of the plan sheet):")
    o.line(fmt(w["sheetscale"]))
    o.free("* Wing scale:")
    o.line(fmt(w["wingscale"]))
    o.free("* Number of cells:")
    o.line("%d" % w["ncells"])
    o.free("* Number of ribs:")
    o.line("%d" % w["nribs"])
    o.free("* Washin: tip angle (deg), mode (0 per rib, 1 linear, 2 linear from a centre value)")
    wl = w["washin"]
    o.line(fmt(wl[0]) + " %d" % wl[1] + ("" if wl[1] != 2 else " " + fmt(wl[2])))
    o.free("* Wing type (ds, ss, pc) and keep-row-A option:")
    o.line("%s %d" % (w["wingtype"], w["keeprowa"]))
    o.free("* 1. Planform and vault",
           "* rib  x  y-LE  y-TE  x-vault  z-vault  roll  washin-pivot(%)  washin")
    for r in w["ribs"]:
        o.line("%d " % r["n"] + reals(r["x"], r["yle"], r["yte"], r["xv"], r["zv"], r["roll"],
                                      r["pivot"], r["washin"]))

    o.title("2. Airfoils",
           "* rib  file  inlet-start(%)  inlet-end(%)  inlet-open  v-offset  weight  mini-rib(%)")
    for r in w["ribs"]:
        o.line("%d %s " % (r["n"], r["airfoil"]) + reals(r["inlet"][0], r["inlet"][1]) +
               " %d " % r["open"] + reals(r["voffset"], r["weight"], r["minirib"]))

    o.title("3. Anchor points",
           "* rib  anchors  A  B  C  D  E (% chord)  brake (% chord)")
    for r in w["ribs"]:
        a = list(r["anchors"]) + [0.0] * (5 - len(r["anchors"]))
        o.line("%d %d " % (r["n"], len(r["anchors"])) + reals(*a) + " " + fmt(r["brake"]))

    o.title("4. Airfoil holes")
    o.line("%d" % len(w["holes"]))
    for g in w["holes"]:
        o.line("%d" % g["ini"])
        o.line("%d" % g["fin"])
        o.line("%d" % len(g["list"]))
        for h in g["list"]:
            o.line(reals(*h))

    o.title("5. Skin tension",
           "* ext-pos(%)  ext-width(%)  int-pos(%)  int-width(%)")
    for row in w["skintens"]:
        o.line(reals(*row))
    o.line(fmt(w["vr1shift"]))
    o.line("%d " % w["ndif"][0] + fmt(w["ndif"][1]))

    o.title("6. Sewing allowances (mm)")
    s = w["sew"]
    o.line(reals(*s[0:3]) + "  upper surface: sides, LE, TE")
    o.line(reals(*s[3:6]) + "  lower surface: sides, LE, TE")
    o.line(fmt(s[6]) + "  ribs")
    o.line(fmt(s[7]) + "  internal ribs")

    o.title("7. Marks")
    o.line(reals(*w["marks"]))

    o.title("8. Calage",
           "* Glide ratio:")
    labels = ["* Centre of pressure (% central chord):", "* Karabiner position (% central chord):",
              "* Risers length (cm):", "* Line height without risers (cm):",
              "* Distance between karabiners (cm):"]
    c = w["calage"]
    o.line(fmt(c[0]))
    for k in range(1, 6):
        o.free(labels[k - 1])
        o.line(fmt(c[k]))

    o.title("9. Line plans")
    o.line(fmt(w["lcentmode"]))
    o.line("%d" % len(w["plans"]))
    for plan in w["plans"]:
        o.line("%d" % len(plan))
        for p in plan:
            o.line(path_line(p, brake=False))

    o.title("10. Brakes")
    o.line(fmt(w["brkmainlen"]))
    o.line("%d" % len(w["brakes"]))
    for p in w["brakes"]:
        o.line(path_line(p, brake=True))
    o.free("* brake distribution: span positions (%), displacements (cm)")
    o.line(reals(*w["brkdist"][0]))
    o.line(reals(*w["brkdist"][1]))

    o.title("11. Ramifications length")
    for row in w["ramif"]:
        o.line(reals(*row))

    o.title("12. H V and VH ribs")
    o.line("%d" % len(w["hv"]))
    o.line(reals(*w["hvspacing"]))
    for k, row in enumerate(w["hv"], 1):
        o.line("%d %d " % (k, row[0]) + reals(*row[1:]))

    for title, key in (("15. Extrados colors", "colext"), ("16. Intrados colors", "colint")):
        o.title(title)
        o.line("%d" % len(w[key]))
        for rib, pts in w[key]:
            o.line(ints(rib, len(pts)))
            for k, (pos, kind) in enumerate(pts, 1):
                o.line("%d " % k + reals(pos, kind))

    o.title("17. Additional rib points")
    o.line("%d" % len(w["xpts"]))
    for p in w["xpts"]:
        o.line(reals(*p))

    o.title("18. Elastic lines corrections")
    o.line(fmt(w["totload"]))
    for row in w["loadshare"]:
        o.line(reals(*row))
    for row in w["elastk"]:
        o.line(reals(*row))

    o.title("19. DXF layer names")
    o.line("%d" % len(w["layers"]))
    for a, b in w["layers"]:
        o.line("%s %s" % (a, b))

    o.title("20. Marks types")
    o.line("%d" % len(w["marktypes"]))
    for row in w["marktypes"]:
        o.line("%s %d %s %s %d %s %s" % (row[0], row[1], fmt(row[2]), fmt(row[3]), row[4],
                                          fmt(row[5]), fmt(row[6])))

    o.title("21. Nylon rods (joncs)")
    rods = w["rods"]
    o.line("%d" % rods["mode"])
    if rods["mode"] == 1:
        groups = rods["sets"][0]["groups"]
        o.line("%d" % len(groups))
        for g in groups:
            rod_group_lines(o, 1, g)
    elif rods["mode"] == 2:
        o.line("%d" % len(rods["sets"]))
        for k, st in enumerate(rods["sets"], 1):
            o.line(ints(k, st["type"]))
            if st["type"] in (1, 2):
                o.line("%d" % len(st["groups"]))
                for g in st["groups"]:
                    rod_group_lines(o, st["type"], g)

    o.title("22. Nose mylars")
    my = w["mylars"]
    o.line("%d" % my["mode"])
    if my["mode"] == 1:
        o.line("%d" % len(my["groups"]))
        for k, (ini, fin, vals) in enumerate(my["groups"], 1):
            o.line(ints(k, ini, fin))
            o.line(reals(*vals))

    o.title("23. Tab reinforcements")
    o.line("%d" % w["tabreinf"])

    o.title("24. General 2D DXF options")
    if w["colours2d"] is None:
        o.line("0")
    else:
        o.line("1")
        for lab, col in zip(("A", "B", "C", "D", "E", "brake"), w["colours2d"]):
            o.line("%s %d" % (lab, col))

    o.title("25. General 3D DXF options")
    if w["colours3d"] is None:
        o.line("0")
    else:
        o.line("1")
        cols, surf = w["colours3d"]
        for lab, col in zip(("A", "B", "C", "D", "E", "brake"), cols):
            o.line("%s %d" % (lab, col))
        for lab, (sw, col) in zip(("extrados", "vents", "intrados"), surf):
            o.line("%s %d %d" % (lab, sw, col))

    o.title("26. Glue vents")
    vents = w["vents"]
    o.line("%d" % vents["mode"])
    if vents["mode"] == 1:
        for k, v in enumerate(vents["types"], 1):
            if isinstance(v, tuple):
                o.line("%d %d " % (k, v[0]) + reals(v[1], v[2]))
            else:
                o.line(ints(k, v))

    o.title("27. Special wing tip")
    if w["tip"] is None:
        o.line("0")
    else:
        o.line("1")
        o.line("angle_LE " + fmt(w["tip"][0]))
        o.line("angle_TE " + fmt(w["tip"][1]))

    o.title("28. Parameters for calage variation")
    cv = w["calvar"]
    if cv is None:
        o.line("0")
    else:
        o.line("1")
        o.line("%d" % cv["nrisers"])
        o.line(reals(*cv["riserpos"]))
        o.line("%s %d %s %d" % (fmt(cv["speed"][0]), cv["speed"][1], fmt(cv["trim"][0]), cv["trim"][1]))

    o.title("29. 3D Shaping")
    sh = w["shaping"]
    o.line("%d" % sh["mode"])
    if sh["mode"] in (1, 2):
        o.line("1")
        o.line("groups %d" % len(sh["groups"]))
        for k, g in enumerate(sh["groups"], 1):
            o.line("group %d %d %d" % (k, g["ini"], g["fin"]))
            o.line("upper %d 0" % len(g["upper"]))
            for cut in g["upper"]:
                o.line(ints(*cut[0:3]) + " " + fmt(cut[3]))
            o.line("lower %d 0" % len(g["lower"]))
            for cut in g["lower"]:
                o.line(ints(*cut[0:3]) + " " + fmt(cut[3]))
    o.free("* 3D curves: switch, first rib, last rib, keep off the mirrored half")
    for lab, row in zip(("ext_mid", "ext_bulge", "int_mid", "int_bulge", "normals"), sh["curves"]):
        o.line(lab + " " + ints(*row))

    o.title("30. Airfoil thickness modification")
    o.line("%d" % w["thick"]["flag"])
    if w["thick"]["flag"] == 1:
        for k, f in enumerate(w["thick"]["factors"], 1):
            o.line("%d " % k + fmt(f))

    o.title("31. New skin tension")
    st = w["skinnew"]
    o.line("%d" % st["mode"])
    if st["mode"] == 1:
        o.line("%d" % len(st["groups"]))
        for k, (ini, fin, rows) in enumerate(st["groups"], 1):
            o.free("* group %d: ribs %d to %d" % (k, ini, fin))
            o.line(ints(k, ini, fin, len(rows), 1))
            for j, row in enumerate(rows, 1):
                o.line("%d " % j + reals(*row))

    with open(path, "w") as f:
        f.write("\n".join(o.lines) + "\n")
    assert m == w["nhalfribs"]


def path_line(p, brake):
    """A path: (levels, [(level, order) ...], anchor row, anchor rib). Four-level form: 11 integers
    (brakes: 10 integers and the rib as a real); five levels: 13 integers."""
    levels, pairs, row, rib = p
    pairs = list(pairs) + [(0, 0)] * (5 - len(pairs))
    n = 5 if levels == 5 else 4
    fields = [levels]
    for lv, od in pairs[:n]:
        fields += [lv, od]
    if brake:
        return ints(*fields, row) + " " + fmt(rib)
    return ints(*fields, row, rib)


def rod_group_lines(o, kind, g):
    o.line(ints(g["id"], g["ini"], g["fin"]))
    if kind == 1:
        o.line(reals(*g["ext"]))
        o.line(reals(*g["int"]))
    else:
        o.line(reals(*g["line"]))
    o.line(reals(*g["pocket"]))
