#!/usr/bin/env python3
"""Builds the sample projects and the load matrix test fixtures.

  generate_samples.py --out DIR [--fixtures DIR]

writes DIR/<de|en|fr>/Sample aging axis.kvn, Sample fleet comparison.kvn and
Sample system ranges.kvn, and (with --fixtures) a few load matrix files for the tests and
fleet-ten-<de|en|fr>.kvn, a fleet of ten slots with an outlier and two read-outs of one axis.

Every load matrix comes from a model of a servo axis doing a duty cycle: accelerate,
travel at constant speed, brake, dwell, then the same move back. The time spent in each
torque/speed cell is integrated over the months or years the axis ran. Nothing is random:
the same input gives the same files, byte for byte.

The type codes and rated values come from catalog.json next to this script, the one source
of the invented drive controllers, motors and gearmotors.
"""
import argparse
import json
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
T_COUNT = 31
N_COUNT = 21
SLOTS = 4
HOURS_PER_YEAR = 16 * 250  # two shifts on 250 days


def load_catalog():
    with open(os.path.join(HERE, "catalog.json"), encoding="utf-8") as f:
        return json.load(f)


class Axis:
    """A geared servo axis: rated values and the friction of its mechanics."""

    def __init__(self, catalog, gearmotor, drive, coulomb=0.08, viscous=0.06, accel=0.9, ripple=0.07):
        gm = next(g for g in catalog["gearmotors"] if g["type"] == gearmotor)
        motors = catalog["servoMotors"] + catalog["leanMotors"]
        motor = next(m for m in motors if m["MOT"] == gm["motor"])
        self.gearmotor = gm
        self.motor = motor
        self.drive = next(d for d in catalog["driveControllers"] if d["type"] == drive)
        self.ratio = gm["ratio"]
        self.rated_torque = gm["ratedOutputTorque"]  # Nm at the output
        self.rated_speed = motor["nN"] / self.ratio  # min^-1 at the output
        self.coulomb = coulomb  # friction torque, share of the rated torque
        self.viscous = viscous  # additional friction at rated speed
        self.accel = accel  # acceleration torque, share of the rated torque
        self.ripple = ripple  # spread of the torque around its mean value

    # Bucket grid: torque in multiples of the rated torque, speed in min^-1.
    def torque_average(self):
        return [round(-2.5 + k / 6.0, 6) for k in range(T_COUNT)]

    def torque_limits(self):
        return [round(-2.5 + k / 6.0 + 1.0 / 12.0, 6) for k in range(T_COUNT)]

    def speed_step(self):
        return 3.0 * self.rated_speed / (N_COUNT - 1)

    def speed_average(self):
        step = self.speed_step()
        return [round(-1.5 * self.rated_speed + k * step, 4) for k in range(N_COUNT)]

    def speed_limits(self):
        step = self.speed_step()
        return [round(-1.5 * self.rated_speed + k * step + step / 2.0, 4) for k in range(N_COUNT)]

    def friction(self, speed):
        """Friction torque (relative) at a speed given as share of the rated speed."""
        if speed == 0:
            return 0.0
        sign = 1.0 if speed > 0 else -1.0
        return sign * (self.coulomb + self.viscous * abs(speed))


def bucket(value, limits):
    for i, upper in enumerate(limits):
        if value <= upper:
            return i
    return len(limits) - 1


def spread_weights(ripple):
    """Share of a torque value that falls into the neighbouring buckets (Gaussian)."""
    step = 1.0 / 6.0
    raw = [math.exp(-0.5 * ((k * step) / ripple) ** 2) if ripple > 0 else (1.0 if k == 0 else 0.0)
           for k in range(-3, 4)]
    total = sum(raw)
    return [r / total for r in raw]


class Recorder:
    """Accumulates seconds per cell, as the drive controller's load matrix does."""

    def __init__(self, axis):
        self.axis = axis
        self.cells = [[0.0] * N_COUNT for _ in range(T_COUNT)]
        self.t_limits = axis.torque_limits()
        self.n_limits = axis.speed_limits()
        self.weights = spread_weights(axis.ripple)

    def add(self, torque, speed, seconds):
        """torque relative to the rated torque, speed relative to the rated speed."""
        n = bucket(speed * self.axis.rated_speed, self.n_limits)
        t0 = bucket(torque, self.t_limits)
        for offset, w in zip(range(-3, 4), self.weights):
            t = min(max(t0 + offset, 0), T_COUNT - 1)
            self.cells[t][n] += seconds * w

    def ramp(self, v_from, v_to, torque_extra, duration, steps=60):
        dt = duration / steps
        for s in range(steps):
            v = v_from + (v_to - v_from) * (s + 0.5) / steps
            self.add(torque_extra + self.axis.friction(v), v, dt)

    def move(self, profile, direction, cycles):
        """One move of `profile` in a direction (+1/-1), repeated `cycles` times."""
        v = profile["speed"] * direction
        scale = cycles
        accel = self.axis.accel * profile.get("accel", 1.0)
        self.ramp(0.0, v, accel * direction, profile["ta"] * scale)
        self.add(self.axis.friction(v) + profile.get("load", 0.0) * direction, v, profile["tv"] * scale)
        self.ramp(v, 0.0, -accel * direction, profile["ta"] * scale)
        self.add(profile.get("hold", 0.02) * direction, 0.0, profile["td"] * scale)

    def run(self, profiles, hours):
        cycle = sum(p["weight"] * 2 * (2 * p["ta"] + p["tv"] + p["td"]) for p in profiles)
        cycles = hours * 3600.0 / cycle
        for p in profiles:
            for direction in (1, -1):
                self.move(p, direction, cycles * p["weight"])

    def microseconds(self):
        return [[int(round(c * 1e6)) for c in row] for row in self.cells]


# Move profiles: speed as share of the rated output speed, times in seconds, weight = share
# of the cycles.
PICK_AND_PLACE = [
    {"speed": 0.85, "ta": 0.18, "tv": 0.9, "td": 0.6, "weight": 0.55},
    {"speed": 0.45, "ta": 0.12, "tv": 0.5, "td": 1.4, "weight": 0.30},
    {"speed": 0.20, "ta": 0.10, "tv": 2.5, "td": 3.0, "weight": 0.15, "accel": 0.4},
]


def recorded_seconds(axis, profiles, hours):
    """Seconds per cell after `hours` of the duty cycle."""
    rec = Recorder(axis)
    rec.run(profiles, hours)
    return rec.cells


def load_matrix(axis, profiles, hours, identity):
    return matrix_document(axis, recorded_seconds(axis, profiles, hours), hours, identity)


def matrix_document(axis, seconds, hours, identity):
    """The load matrix file of an axis whose counters hold `seconds` per cell after `hours`."""
    cells = [[int(round(c * 1e6)) for c in row] for row in seconds]
    total_s = int(round(hours * 3600))
    doc = {
        "id": "LoadMatrix",
        "version": "1.1",
        "vantor-username": identity.get("user", "M. Lindqvist"),
        "vantor-email": identity.get("email", "service@example.invalid"),
        "vantor-company": identity.get("company", "Nordlicht Anlagenbau"),
        "vantor-comment": identity.get("comment", ""),
        "vantor-date": identity["date"],
        "database-id": identity.get("database", 4711),
        "cardex-sn": identity["cardex"],
        "encoder-type": 3,
        "gearmotor-type": axis.gearmotor["type"],
        "drive-controller-type": axis.drive["type"],
        "reference": identity.get("reference", ""),
        "motor-type": axis.motor["MOT"],
        "axis-number": identity.get("axis", 1),
        "gear-ratio": axis.ratio,
        "operating-time-h": total_s // 3600,
        "operating-time-m": (total_s // 60) % 60,
        "operating-time-s": total_s % 60,
        "motor-serial-number": identity.get("motorSn", 30071100),
        "gearbox-serial-number": identity.get("gearSn", 40082200),
        "encoder-serial-number": identity.get("encoderSn", 50093300),
        "drive-production-number": identity.get("driveSn", 60104400),
        "t-reference": axis.rated_torque,
        "t-reference-unit": "Nm",
        "t-limits": axis.torque_limits(),
        "t-limit-unit": "%",
        "n-limits": axis.speed_limits(),
        "n-limit-unit": "rpm",
        "t-average": axis.torque_average(),
        "t-average-unit": "%",
        "n-average": axis.speed_average(),
        "n-average-unit": "rpm",
        "t-bucket-count": T_COUNT,
        "n-bucket-count": N_COUNT,
        "time-resolution": "1us",
        "m2>m2not-counter": identity.get("overloads", 0),
        "gearmotor-run-time": total_s,
        "gearmotor-run-time-unit": "s",
        "life-work-indicator": round(identity.get("wear", 0.1), 6),
        "load-matrix": cells,
    }
    if "file" in identity:
        doc["file-name"] = identity["file"]
    return doc


TEXTS = json.loads(r"""
{
  "aging": {
    "de": {"title": "Alterung einer Achse", "description": "Eine Handhabungsachse (Hub-Achse 3) wurde nach drei Monaten, einem, zwei und vier Jahren Betrieb ausgelesen. Mit den Jahren wächst die Reibung in Führung und Getriebe: Die Zeit verschiebt sich zu höheren Drehmomenten während der Fahrt.",
           "slots": ["Nach 3 Monaten", "Nach 1 Jahr", "Nach 2 Jahren", "Nach 4 Jahren"],
           "slotDescription": "Achse 3, Ablesung nach %s Betriebsstunden."},
    "en": {"title": "Aging of one axis", "description": "A handling axis (lift axis 3) was read out after three months, one, two and four years of operation. Friction in guide and gearbox grows with the years: time moves towards higher torques while travelling.",
           "slots": ["After 3 months", "After 1 year", "After 2 years", "After 4 years"],
           "slotDescription": "Axis 3, read out after %s operating hours."},
    "fr": {"title": "Vieillissement d'un axe", "description": "Un axe de manutention (axe de levage 3) a été relevé après trois mois, un, deux et quatre ans de service. Le frottement du guidage et du réducteur augmente avec les années : le temps se déplace vers des couples plus élevés pendant le déplacement.",
           "slots": ["Après 3 mois", "Après 1 an", "Après 2 ans", "Après 4 ans"],
           "slotDescription": "Axe 3, relevé après %s heures de service."}
  },
  "fleet": {
    "de": {"title": "Vergleich einer Maschinenflotte", "description": "Die Vorschubachse X von vier baugleichen Verpackungsmaschinen nach etwa einem Jahr Betrieb. Maschine 3 fährt häufiger das schnelle Profil, Maschine 4 zeigt erhöhte Reibung.",
           "slots": ["Maschine 1", "Maschine 2", "Maschine 3", "Maschine 4"],
           "slotDescription": "Vorschubachse X, %s Betriebsstunden."},
    "en": {"title": "Comparison of a machine fleet", "description": "The feed axis X of four identical packaging machines after about one year of operation. Machine 3 runs the fast profile more often, machine 4 shows increased friction.",
           "slots": ["Machine 1", "Machine 2", "Machine 3", "Machine 4"],
           "slotDescription": "Feed axis X, %s operating hours."},
    "fr": {"title": "Comparaison d'un parc de machines", "description": "L'axe d'avance X de quatre machines d'emballage identiques après environ un an de service. La machine 3 utilise plus souvent le profil rapide, la machine 4 présente un frottement accru.",
           "slots": ["Machine 1", "Machine 2", "Machine 3", "Machine 4"],
           "slotDescription": "Axe d'avance X, %s heures de service."}
  },
  "ranges": {
    "de": {"title": "Systembereiche", "description": "Vier Achsen einer Montagelinie im Vergleich mit ihren Nennbereichen: eine Achse gut innerhalb, eine an der Grenze, eine mit Drehmomentspitzen über dem Nennmoment und eine mit Drehzahlen über der Nenndrehzahl.",
           "slots": ["Innerhalb", "An der Grenze", "Drehmoment zu hoch", "Drehzahl zu hoch"],
           "slotDescription": "%s Betriebsstunden."},
    "en": {"title": "System ranges", "description": "Four axes of an assembly line against their rated ranges: one well inside, one at the limit, one with torque peaks above the rated torque and one with speeds above the rated speed.",
           "slots": ["Inside", "At the limit", "Torque too high", "Speed too high"],
           "slotDescription": "%s operating hours."},
    "fr": {"title": "Plages système", "description": "Quatre axes d'une ligne de montage comparés à leurs plages nominales : un bien à l'intérieur, un à la limite, un avec des pointes de couple au-dessus du couple nominal et un avec des vitesses au-dessus de la vitesse nominale.",
           "slots": ["À l'intérieur", "À la limite", "Couple trop élevé", "Vitesse trop élevée"],
           "slotDescription": "%s heures de service."}
  }
}
""")

FILES = {
    "aging": "Sample aging axis.kvn",
    "fleet": "Sample fleet comparison.kvn",
    "ranges": "Sample system ranges.kvn",
}


def add_seconds(a, b):
    return [[x + y for x, y in zip(row_a, row_b)] for row_a, row_b in zip(a, b)]


def aging_matrices(catalog):
    """Four read-outs of one axis. The drive counts on from commissioning, so every read-out
    holds the one before plus the time since, run with the friction of that period."""
    ages = [(0.25, 0.080, 0.05, "2021-06-30 07:12:40"), (1.0, 0.105, 0.07, "2022-03-31 14:05:11"),
            (2.0, 0.150, 0.10, "2023-03-30 09:47:02"), (4.0, 0.240, 0.16, "2025-03-28 11:20:55")]
    out = []
    seconds = None
    previous_years = 0.0
    for k, (years, coulomb, viscous, date) in enumerate(ages):
        axis = Axis(catalog, "KG48-0120-KS071L", "VD4A08", coulomb=coulomb, viscous=viscous)
        period = recorded_seconds(axis, PICK_AND_PLACE, (years - previous_years) * HOURS_PER_YEAR)
        seconds = period if seconds is None else add_seconds(seconds, period)
        previous_years = years
        out.append(matrix_document(axis, seconds, years * HOURS_PER_YEAR, {
            "date": date, "cardex": "4000123400000017", "axis": 3, "wear": 0.05 + 0.2 * years,
            "file": "lift-axis3_%d.P01" % (k + 1), "reference": "=LINE2+HA3", "overloads": k * 3}))
    return out


# The feed axis X of identical packaging machines: load scale, Coulomb and viscous friction,
# share of the fast profile, operating hours, date of the read-out and an extra load torque
# while travelling (a heavier product).
FLEET_MACHINES = [
    (1.00, 0.085, 0.06, 1.00, 3980, "2024-02-12 08:30:00", 0.0),
    (0.97, 0.090, 0.06, 1.00, 4105, "2024-02-12 09:02:41", 0.0),
    (1.05, 0.085, 0.06, 1.60, 4022, "2024-02-13 13:18:09", 0.0),
    (1.00, 0.140, 0.09, 1.00, 3870, "2024-02-14 10:44:37", 0.0),
]
# Five more machines of the type for the fleet of ten; machine 9 packs a heavier product
# and ran about half as long.
FLEET_MORE_MACHINES = [
    (1.02, 0.088, 0.06, 1.10, 3925, "2024-02-15 07:58:12", 0.0),
    (0.98, 0.086, 0.06, 0.90, 4060, "2024-02-15 11:21:47", 0.0),
    (1.01, 0.092, 0.06, 1.05, 3990, "2024-02-16 09:40:05", 0.0),
    (0.99, 0.087, 0.06, 1.00, 4133, "2024-02-16 14:02:33", 0.0),
    (1.60, 0.120, 0.08, 1.00, 1850, "2024-02-19 10:15:51", 0.75),
]
# Machine 1 read out again, after 640 more hours.
FLEET_SECOND_READ_OUT = (640, "2024-05-21 08:12:30")


def fleet_machine(catalog, k, machine):
    load_scale, coulomb, viscous, fast_share, hours, date, load = machine
    axis = Axis(catalog, "KG35-0080-KS056M", "VD4A04", coulomb=coulomb, viscous=viscous,
                accel=0.8 * load_scale)
    profiles = [dict(p) for p in PICK_AND_PLACE]
    profiles[0]["weight"] *= fast_share
    if load:
        for p in profiles:
            p["load"] = load
    identity = {
        "date": date, "cardex": "40001250000000%02d" % (31 + k), "axis": 1,
        "file": "machine%d_feed-x.json" % (k + 1), "reference": "=PK%d+X" % (k + 1),
        "motorSn": 30071200 + k, "gearSn": 40082300 + k, "driveSn": 60104500 + k}
    return axis, profiles, hours, identity


def fleet_matrices(catalog):
    return [load_matrix(*fleet_machine(catalog, k, m)) for k, m in enumerate(FLEET_MACHINES)]


def fleet_ten_matrices(catalog):
    """Nine machines of the fleet, then the second read-out of machine 1."""
    machines = FLEET_MACHINES + FLEET_MORE_MACHINES
    out = [load_matrix(*fleet_machine(catalog, k, m)) for k, m in enumerate(machines)]
    axis, profiles, hours, identity = fleet_machine(catalog, 0, machines[0])
    more, date = FLEET_SECOND_READ_OUT
    seconds = add_seconds(recorded_seconds(axis, profiles, hours), recorded_seconds(axis, profiles, more))
    identity = dict(identity, date=date, file="machine1_feed-x_2.json")
    out.append(matrix_document(axis, seconds, hours + more, identity))
    return out


FLEET_TEN_TEXTS = {
    "de": {"title": "Flotte von neun Maschinen",
           "description": "Die Vorschubachse X von neun baugleichen Verpackungsmaschinen. Maschine 9 verpackt ein schwereres Produkt; Maschine 1 wurde drei Monate später ein zweites Mal ausgelesen.",
           "slots": ["Maschine %d" % (k + 1) for k in range(9)] + ["Maschine 1, 2. Auslesung"],
           "slotDescription": "Vorschubachse X, %s Betriebsstunden."},
    "en": {"title": "A fleet of nine machines",
           "description": "The feed axis X of nine identical packaging machines. Machine 9 packs a heavier product; machine 1 was read out a second time three months later.",
           "slots": ["Machine %d" % (k + 1) for k in range(9)] + ["Machine 1, 2nd read-out"],
           "slotDescription": "Feed axis X, %s operating hours."},
    "fr": {"title": "Un parc de neuf machines",
           "description": "L'axe d'avance X de neuf machines d'emballage identiques. La machine 9 emballe un produit plus lourd ; la machine 1 a été relevée une seconde fois trois mois plus tard.",
           "slots": ["Machine %d" % (k + 1) for k in range(9)] + ["Machine 1, 2e relevé"],
           "slotDescription": "Axe d'avance X, %s heures de service."},
}


def ranges_matrices(catalog):
    cases = [
        ("KG48-0120-KS071L", "VD4A08", 0.6, 0.70, 0.30, 2900, "2024-09-02 07:55:12"),
        ("KG48-0160-KT071L", "VD4A08", 0.55, 0.95, 0.00, 3350, "2024-09-02 08:10:45"),
        ("KG65-0100-KS100L", "VD4B16", 1.9, 0.80, 0.35, 3100, "2024-09-03 12:31:20"),
        ("KF55-0125-KL080M", "VD4A08", 0.8, 1.30, 0.05, 2750, "2024-09-04 15:02:58"),
    ]
    out = []
    for k, (gm, drive, accel, speed, load, hours, date) in enumerate(cases):
        axis = Axis(catalog, gm, drive, coulomb=0.09, viscous=0.06, accel=accel)
        profiles = [
            {"speed": speed, "ta": 0.2, "tv": 1.1, "td": 0.7, "weight": 0.7, "load": load},
            {"speed": speed * 0.5, "ta": 0.15, "tv": 0.8, "td": 1.6, "weight": 0.3, "load": load},
        ]
        out.append(load_matrix(axis, profiles, hours, {
            "date": date, "cardex": "40001290000000%02d" % (51 + k), "axis": k + 1,
            "file": "line4_axis%d.json" % (k + 1), "reference": "=LINE4+A%d" % (k + 1),
            "overloads": [0, 2, 41, 7][k], "wear": [0.2, 0.45, 0.9, 0.6][k]}))
    return out


def fmt_hours(matrix, lang):
    hours = matrix["operating-time-h"]
    if lang == "de":
        return "{:,}".format(hours).replace(",", ".")
    if lang == "fr":
        return "{:,}".format(hours).replace(",", "\u202f")
    return "{:,}".format(hours)


def range_settings(catalog, matrix):
    """The system ranges of one slot: rated drive and motor values from the catalogs, the
    gearbox limits of its gearmotor; all three ranges shown."""
    gm = next(g for g in catalog["gearmotors"] if g["type"] == matrix["gearmotor-type"])
    return {
        "m_DriveLimitEnable": True, "m_MotorLimitEnable": True, "m_GearBoxLimitEnable": True,
        "m_DriveLimitId": 4, "m_MotorLimitId": 0, "m_GearBoxLimitId": 999,
        "m_CustomDriveCurrent": 0, "m_CustomMotorSpeed1": 0, "m_CustomMotorTorque1": 0,
        "m_CustomMotorCurrent": 0,
        "m_CustomGearBoxSpeed1": gm["maxInputSpeed"], "m_CustomGearBoxTorque2": gm["maxOutputTorque"],
    }


def project(kind, lang, matrices, catalog, slots=SLOTS, texts=None):
    texts = texts or TEXTS[kind][lang]
    titles = texts["slots"] + [""] * (slots - len(texts["slots"]))
    descriptions = [texts["slotDescription"] % fmt_hours(m, lang) for m in matrices]
    descriptions += [""] * (slots - len(descriptions))
    return {
        "id": "KelvaneProject",
        "version": "V 1.1",
        "build": "8.0.0.182",
        "m_pLmJson": matrices,
        "m_pLmJsonSettings": [{"m_mirrored": False, "m_userDefinedGearRatio": -1} for _ in matrices],
        "m_pTitleDescription": {"m_pTitle": texts["title"], "m_pDescription": texts["description"]},
        "m_pLMSettings": {"m_LMTitle": titles[:slots], "m_LMDescription": descriptions[:slots]},
        "m_pLmLimit": {
            "m_pCustomDescription": [""] * slots,
            "m_pLimitSettingsData": [range_settings(catalog, m) for m in matrices],
            "m_pLmSelector": 0,
        },
    }


def container(document):
    """4-byte big-endian length of the JSON text, then its zlib stream (level 6)."""
    text = json.dumps(document, indent=4, sort_keys=True, ensure_ascii=False).encode("utf-8")
    return struct.pack(">I", len(text)) + zlib.compress(text, 6)


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, help="folder for <lang>/<sample>.kvn")
    parser.add_argument("--fixtures", help="folder for the load matrix test fixtures")
    args = parser.parse_args()

    catalog = load_catalog()
    sets = {"aging": aging_matrices(catalog), "fleet": fleet_matrices(catalog),
            "ranges": ranges_matrices(catalog)}
    for lang in ("de", "en", "fr"):
        for kind, name in FILES.items():
            write(os.path.join(args.out, lang, name), container(project(kind, lang, sets[kind], catalog)))

    if args.fixtures:
        axis = dict(sets["fleet"][0])
        axis.pop("file-name", None)
        write(os.path.join(args.fixtures, "axis.json"),
              json.dumps(axis, indent=2, ensure_ascii=False).encode("utf-8"))
        second = dict(sets["ranges"][1])
        second.pop("file-name", None)
        write(os.path.join(args.fixtures, "axis2.P01"),
              json.dumps(second, indent=2, ensure_ascii=False).encode("utf-8"))
        write(os.path.join(args.fixtures, "not-json.json"), b"load matrix, but not JSON {\n")
        write(os.path.join(args.fixtures, "array.json"), b"[1, 2, 3]\n")
        write(os.path.join(args.fixtures, "other-id.json"),
              json.dumps({"id": "SomethingElse", "t-bucket-count": 1}).encode("utf-8"))
        # Ten slots of real-sized matrices, the payload of the crash tests.
        ten = sets["aging"] + sets["fleet"] + sets["ranges"][:2]
        write(os.path.join(args.fixtures, "ten-slots.json"),
              json.dumps(ten, ensure_ascii=False).encode("utf-8"))
        # A fleet of ten slots with an outlier and two read-outs of one axis, per language.
        fleet_ten = fleet_ten_matrices(catalog)
        for lang in ("de", "en", "fr"):
            write(os.path.join(args.fixtures, "fleet-ten-%s.kvn" % lang),
                  container(project("fleet", lang, fleet_ten, catalog, slots=10, texts=FLEET_TEN_TEXTS[lang])))


if __name__ == "__main__":
    main()
