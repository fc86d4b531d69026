#pragma once
// Named columns of the per-rib table `rib`, layers of the point tables `u`/`v`/`w` and rows of the
// mark table `markstypes`. Code reads d.rib(i, chord), never d.rib(i, 5).

namespace zcp {

// Columns of `rib` (rows 0..100, columns 1..500).
enum RibCol : int {
    ribnum = 1,
    planx = 2,
    planyle = 3,
    planyte = 4,
    chord = 5,
    vaultx = 6,
    vaultz = 7,
    washin = 8,
    rollangle = 9,
    washpivot = 10,
    inletstart = 11,
    inletend = 12,
    inletopen = 14,
    nanchors = 15,
    anchpct1 = 16,  // anchpct1..anchpct5 = 16..20
    brakepct = 21,
    cellwidthe = 22,
    edgelenext = 23,
    cellwidthi = 24,
    edgelenint = 25,
    edgeleninl = 26,
    vertoffset = 50,
    washininput = 51,
    relweight = 55,
    minirib = 56,
    minilenext = 60,
    minilenint = 61,
    anchx1 = 66,  // anchx1..anchx5 = 66..70
    nosedif = 81,
    lipwidthe0 = 96,
    lipwidthi0 = 98,
    lipwidthi1 = 99,
    diag_arc_intrados = 104,  // full diagonal rib: arc length from the lower trailing edge to the rear end
    diag_arc_extrados = 105,  // full diagonal rib: arc length from the upper trailing edge to the rear end line
    segremain = 107,
    seglength = 108,
    anchxi1 = 111,  // 111..115
    anchyi1 = 121,  // 121..125
    anchsi1 = 131,  // 131..135
    thickness = 148,
    thickpct = 149,
    thickfactor = 160,
    venttype = 165,
    rodgroup = 166,
    rodlength = 167,
    mylargroup = 168,
    shapegroup = 169,
    // Panel development and skin tension: lengths of the panel edges sewn to each rib and of its
    // contour (cm), the nose stretch of the matching mode, the lengths the stretching adds, the lip
    // width after the extrados correction, and the edge-to-contour ratios of every cell.
    lenpanlext = 30,
    lenribext = 31,
    lenpanrext = 32,
    lenpanlint = 33,
    lenribint = 34,
    lenpanrint = 35,
    noselenl = 79,
    noselenr = 80,
    nosechord = 82,
    addlenlext = 90,
    addlenrext = 92,
    addlenlint = 93,
    addlenrint = 95,
    lipwidthe1 = 97,
    left_rib_len_ext = 190,
    left_edge_len_ext = 191,
    right_rib_len_ext = 192,
    right_edge_len_ext = 193,
    left_ratio_ext = 194,
    right_ratio_ext = 195,
    left_rib_len_int = 196,
    left_edge_len_int = 197,
    right_rib_len_int = 198,
    right_edge_len_int = 199,
    left_ratio_int = 200,
    right_ratio_int = 201,
    // Middle unloaded ribs: extrados and intrados lengths of the middle rib and of the panel's
    // middle line (cm).
    midrib_len_ext = 62,
    midline_len_ext = 63,
    midrib_len_int = 64,
    midline_len_int = 65,
};

// Layers of the point tables `u`, `v`, `w` (1..99).
enum Layer : int {
    airfoilfile = 1,
    airfoilpct = 2,
    ribcontour = 3,
    washinrot = 4,
    rollrot = 5,
    anchor2d = 6,
    tensionl = 7,
    tensionr = 8,
    seaml = 9,
    seamr = 10,
    cutl = 11,
    cutr = 12,
    endbandl = 14,
    endbandr = 15,
    ribcut = 16,
    anchwashin = 17,
    anchrolled = 18,
    anchor3d = 19,
    anchor3dorg = 20,
    endcornl = 24,
    endcornr = 25,
    midrib2d = 43,
    panelmid = 44,
    midribcut = 46,
    skin3d = 47,
    midcell3d = 48,
    bulge3d = 49,
    midcellloc = 53,
    bulgeloc = 54,
    normalpts = 55,
    devseaml = 69,
    devseamr = 70,
    // Panel development: the target of the lip corner in the matching mode (point upper_lip,
    // working layer).
    nosetarget = 28,
};

// Rows of the mark table `markstypes` (1..50).
enum MarkRow : int {
    mkpoints = 1,
    mkinlet = 4,
    mkanchor = 5,
    mk_panel_number = 8,
    mkribnum = 9,
    mkvribnum = 10,
};

// Fields of a hole row of `holes` (rib, hole 1..20, field 1..9).
enum HoleField : int {
    holecount = 1,
    holex = 2,
    holey = 3,
    holesizea = 4,
    holesizeb = 5,
    holeangle = 6,
    holeround = 7,
    holefield8 = 8,
    holetype = 9,
};

// Fields of a path of the line matrix `line_matrix` (plan, path, field 1..20): field 1 the number of
// levels, fields 2k and 2k+1 the level and order of the line met at level k (k = 1..5).
enum PathField : int {
    pathlevels = 1,
    anchrow = 14,
    anchrib = 15,
};

// Columns of the per-panel vent table `vent_table` (rows 0..100, columns 1..60).
enum VentCol : int {
    lower_lip_corner = 1,  // 1..8: u, v of seaml, seamr, cutl, cutr at the lower inlet lip
    lower_lip_angle = 9,
    lower_allow_side = 10,
    lower_allow_te = 11,
    lower_allow_le = 12,
    ventpar = 19,  // 19..20
    upper_lip_corner = 21,  // 21..28: u, v of seaml, seamr, cutl, cutr at the upper inlet lip
    vent_mark_radius = 50,
    vent_mark_inset = 51,
};

// Columns of the shaping-length table `shaping_lengths` (rows 0..100, columns 1..100). Zone n
// (1..6) uses columns zonecol(n) + zflat .. zonecol(n) + zextra; the eases sit in columns 6, 16 and
// 36.
enum ShapingLengthsCol : int {
    zflat = 1,      // length along midcellloc
    zbulge = 2,     // length along bulgeloc
    zaddstart = 3,  // share of the extra length given to the zone's first point
    zaddend = 4,    // share given to its last point
    zextra = 5,     // extra length, zbulge - zflat
    easecut1 = 6,
    easecut2 = 16,
    easecutint = 36,
};
// Offset of zone n's columns in `shaping_lengths`: column zonecol(n) + zflat is its flat length.
constexpr int zonecol(int n) { return 10 * (n - 1); }

}  // namespace zcp
