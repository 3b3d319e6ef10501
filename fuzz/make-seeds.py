#!/usr/bin/env python3
"""Builds the fuzz targets' seed corpora from the repository's own labs and
lab scripts, and the two configured labs the console targets start from.

Run from the repository root after a build (it uses build/src/cli/pathwick-lab):
    fuzz/make-seeds.py [PATHWICK_LAB]
The output is committed; run it again when the labs or scripts change."""

import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FUZZ = ROOT / "fuzz"
CORPUS = FUZZ / "corpus"
RUNNER = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "build/src/cli/pathwick-lab"

# The console targets' first byte picks one of these (see console_fuzz.cpp).
CONSOLE_STARTS = {"ROA": 0, "ROB": 1, "PCA": 2, "SWA": 3, "SWB": 4, "PCC": 5}
KEY_STARTS = {"ROA": 0, "ROB": 0, "SWA": 1, "SWB": 1, "PCA": 2, "PCC": 2}
KNOWN_KEYS = {"Enter": 3, "Tab": 2, "Backspace": 1, "Up": 10, "Down": 12, "F2": 17, "F3": 18}


def solved_lab(solve_script):
    """Runs a grading solve script and returns the lab it saves."""
    with tempfile.TemporaryDirectory() as work:
        shutil.copytree(ROOT / "labs", Path(work) / "labs")
        (Path(work) / "program").mkdir()
        script = (ROOT / solve_script).read_text()
        lines = [l for l in script.splitlines() if not l.startswith("menu N4")]
        lines.append("menu N4 out.lab")
        subprocess.run([str(RUNNER), "--dir", "program"], input="\n".join(lines) + "\n",
                       text=True, cwd=work, check=True, stdout=subprocess.DEVNULL)
        return (Path(work) / "out.lab").read_bytes()


def write_corpus(target, seeds):
    folder = CORPUS / target
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    for seed in seeds:
        name = hashlib.sha1(seed).hexdigest()[:16]
        (folder / name).write_bytes(seed)


def console_segments():
    """(device, typed lines) for every stretch of a lab script typed at one console."""
    segments = []
    for script in sorted((ROOT / "tests/lab").glob("*.lab")):
        device, typed = None, []
        for line in script.read_text(errors="replace").splitlines():
            word, _, rest = line.partition(" ")
            if word in ("dblclick", "activate", "menu"):
                if device and typed:
                    segments.append((device, typed))
                device, typed = (rest if word == "dblclick" else None), []
            elif word == "line" and device:
                typed.append(rest)
            elif word == "type" and device:
                typed.append(rest)
        if device and typed:
            segments.append((device, typed))
    return segments


def main():
    labs_dir = FUZZ / "labs"
    labs_dir.mkdir(exist_ok=True)
    (labs_dir / "routers.lab").write_bytes(
        solved_lab("tests/lab/grading/route3b.solve"))
    (labs_dir / "switches.lab").write_bytes(
        solved_lab("tests/lab/grading/Switch3.solve"))

    labs = [p.read_bytes() for p in sorted((ROOT / "labs").iterdir()) if not p.suffix]
    labs += [p.read_bytes() for p in sorted(labs_dir.glob("*.lab"))]
    write_corpus("store", labs)
    write_corpus("lab", labs)
    write_corpus("walk", [lab + bytes([i, 2 * i + 1, 3 * i, i + 5, 7, i, 1, 9 * i % 256])
                          for i, lab in enumerate(labs)])

    datagrams = []
    for script in sorted((ROOT / "tests/lab").glob("*.lab")):
        frames = b""
        for line in script.read_bytes().splitlines():
            if line.startswith(b"datagram-hex "):
                payload = bytes.fromhex(line[len(b"datagram-hex "):].decode())
            elif line.startswith(b"datagram "):
                payload = line[len(b"datagram "):]
            else:
                continue
            frames += len(payload).to_bytes(2, "little") + b"\x00" + payload
        if frames:
            datagrams.append(frames)
    write_corpus("datagram", datagrams)

    consoles, keys = [], []
    for device, typed in console_segments():
        if device in CONSOLE_STARTS:
            consoles.append(bytes([CONSOLE_STARTS[device]]) + "\n".join(typed).encode())
        if device in KEY_STARTS:
            strokes = bytes([KEY_STARTS[device]])
            for text in typed:
                for c in text.encode():
                    strokes += bytes([c, 0, 1, c, 0, 0])
                strokes += bytes([KNOWN_KEYS["Enter"], 0, 1, KNOWN_KEYS["Enter"], 0, 0])
            strokes += bytes([KNOWN_KEYS["Up"], 0, 1, KNOWN_KEYS["Up"], 0, 0])
            keys.append(strokes)
    write_corpus("console", consoles)
    write_corpus("keys", keys)

    scripts = [p.read_bytes() for p in sorted((ROOT / "tests/lab").glob("*.lab"))]
    scripts += [p.read_bytes() for p in sorted((ROOT / "tests/lab/grading").glob("*.solve"))]
    write_corpus("script", scripts)


if __name__ == "__main__":
    main()
