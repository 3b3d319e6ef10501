#!/usr/bin/python3
"""Grading mode's workbook and page, read back as a teacher's tools read them.

    grading_reports.py xlsx|html RUNNER SOURCE WORK

One folder of submissions that tries everything a report must survive: a
solved lab, one whose access list denies too much, one whose student deleted
the router the script double-clicks (its run stops), names a spreadsheet would
take for formulas, a name with a line break, a name that is markup, a Chinese
name, a file that is no lab (refused, with a Chinese reason) and a folder
(skipped). The grading script prints the matrix.

xlsx: the workbook opened with openpyxl holds the CSV cell for cell (numbers
as numbers, every text as text), sheet "检查" agrees with the scores, and the
workbook follows the report paths' rules.
html: the page refers to nothing outside itself, shows every entry, the
failed checks with their reasons and the matrices, and renders in a headless
Chromium to a PNG (kept in WORK) and an A4 PDF.
"""

import csv
import html.parser
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unicodedata

MODE, RUNNER, SOURCE, WORK = sys.argv[1:5]

SCRIPT = """wait 2000
points 3
check ping PCA PCC no
points 1
check ping PCB PCC yes
dblclick ROC
wait 2000
check ping ROB 10.1.5.2 yes
print matrix
"""
CHECKS = [("check ping PCA PCC no", 3), ("check ping PCB PCC yes", 1),
          ("check ping ROB 10.1.5.2 yes", 1)]
# The checks after the double-click: not reached by a run that stops there.
AFTER_DBLCLICK = 2
NOT_A_LAB = "文件含有二进制数据，这不是实验文件。"


def fail(message):
    sys.exit("FAIL: " + message)


def run(*args, **kwargs):
    return subprocess.run(args, cwd=WORK, capture_output=True, **kwargs)


def make_folder():
    shutil.rmtree(WORK, ignore_errors=True)
    os.makedirs(os.path.join(WORK, "program"))
    os.makedirs(os.path.join(WORK, "subs", "old"))
    shutil.copytree(os.path.join(SOURCE, "labs"), os.path.join(WORK, "labs"))
    start = "menu N3 labs/route3b\ndblclick ROC\nline enable\nline\nline conf t\n"
    labs = {
        "solved": start + "line access-list 1 deny 10.1.1.0 0.0.0.255\n"
        "line access-list 1 permit any\nline interface s0/1\nline ip access-group 1 in\n"
        "key Ctrl+Z\nmenu N4 solved.txt\n",
        "broad": start + "line access-list 1 deny any\nline interface s0/1\n"
        "line ip access-group 1 in\nkey Ctrl+Z\nmenu N4 broad.txt\n",
        "deleted": "menu N3 labs/route3b\npress ROC 10 10 right ok\nmenu N4 deleted.txt\n",
    }
    for name, script in labs.items():
        with open(os.path.join(WORK, name + ".lab"), "w") as f:
            f.write(script)
        done = run(RUNNER, "--dir", "program", name + ".lab")
        if done.returncode != 0:
            fail(f"{name}.lab: status {done.returncode}\n{done.stderr.decode()}")
    copies = {
        "Li23.txt": "solved.txt",
        "Wang7.txt": "broad.txt",
        "Sun5.txt": "deleted.txt",
        "=SUM(A1)7.txt": "labs/route3b",
        "@Zhou9.txt": "solved.txt",
        "+Qian3.txt": "broad.txt",
        "Wang7.txt\nLi23.txt": "broad.txt",
        "<script>alert(1)<!--.txt": "solved.txt",
        "李雷8.txt": "solved.txt",
    }
    for name, origin in copies.items():
        shutil.copyfile(os.path.join(WORK, origin), os.path.join(WORK, "subs", name))
    shutil.copyfile(os.path.join(SOURCE, "tests/lab/grade_folder.files/notes.doc"),
                    os.path.join(WORK, "subs", "notes.doc"))
    with open(os.path.join(WORK, "reports.grade"), "w") as f:
        f.write(SCRIPT)


def grade(*reports):
    done = run(RUNNER, "--grade", "subs", *reports, "reports.grade")
    # Sun's run stops at the double-click: a failure of the run, every file graded.
    if done.returncode != 1:
        fail(f"grading: status {done.returncode}\n{done.stdout.decode()}{done.stderr.decode()}")
    with open(os.path.join(WORK, "grades.csv"), newline="", encoding="utf-8") as f:
        return list(csv.reader(f))


def expect_refused(option, path, before):
    """A report path refused with status 2 before anything runs, left as it was."""
    done = run(RUNNER, "--grade", "subs", "--csv", "grades.csv", option, path, "reports.grade")
    if (done.returncode != 2 or done.stdout
            or not done.stderr.decode().endswith("no file was graded\n")):
        fail(f"{option} {path}: status {done.returncode}\n{done.stdout.decode()}"
             f"{done.stderr.decode()}")
    for name, content in before.items():
        if read(name) != content:
            fail(f"{option} {path}: {name} changed")


def read(name):
    with open(os.path.join(WORK, name), "rb") as f:
        return f.read()


def refusals(option, report):
    os.mkfifo(os.path.join(WORK, "pipe"))
    before = {"reports.grade": read("reports.grade"), "subs/Li23.txt": read("subs/Li23.txt"),
              "grades.csv": read("grades.csv"), report: read(report)}
    for path in ["pipe", "reports.grade", "subs/Li23.txt", "subs/" + report, "grades.csv",
                 "subs"]:
        expect_refused(option, path, before)
    if os.path.exists(os.path.join(WORK, "subs", report)):
        fail(f"{option} wrote into the graded folder")


def no_leftovers(report):
    leftovers = [n for n in os.listdir(WORK) if n.startswith("." + report + ".")]
    if leftovers:
        fail(f"temporary files left beside {report}: {leftovers}")


def display_width(text):
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in text)


def check_workbook(rows):
    import openpyxl  # Debian's python3-openpyxl
    book = openpyxl.load_workbook(os.path.join(WORK, "grades.xlsx"))
    if book.sheetnames != ["成绩", "检查"]:
        fail(f"sheets {book.sheetnames}")
    for sheet in book.worksheets:
        for line in sheet.iter_rows():
            for cell in line:
                if cell.data_type == "f":
                    fail(f"{sheet.title}!{cell.coordinate} is a formula: {cell.value!r}")

    grades = book["成绩"]
    if grades.freeze_panes != "A2":
        fail(f"成绩: frozen at {grades.freeze_panes}, not below the header")
    if grades.max_row != len(rows) or grades.max_column != len(rows[0]):
        fail(f"成绩: {grades.max_row}x{grades.max_column} cells, the CSV {len(rows)}x{len(rows[0])}")
    for r, row in enumerate(rows, start=1):
        for c, field in enumerate(row, start=1):
            cell = grades.cell(r, c)
            where = f"成绩!{cell.coordinate}"
            if field == "":
                if cell.value is not None:
                    fail(f"{where} is {cell.value!r}, the CSV's field is empty")
            elif r > 1 and c in (3, 4):
                if cell.data_type != "n" or str(cell.value) != field:
                    fail(f"{where} is {cell.value!r} ({cell.data_type}), not the number {field}")
            elif cell.data_type != "s" or cell.value != field:
                fail(f"{where} is {cell.value!r} ({cell.data_type}), the CSV has {field!r}")
    by_name = {row[0]: row for row in rows[1:]}
    # Chinese comes back as it went in; formula-looking names stay text.
    if by_name["notes.doc"][4] != "refused: " + NOT_A_LAB:
        fail(f"the refusal's Chinese reason came back as {by_name['notes.doc'][4]!r}")
    if "的访问列表 1 在端口 ROCs1 的入方向（in）拒绝了" not in by_name["Wang7.txt"][4]:
        fail("the access list's Chinese reason is missing")
    for name in ("'=SUM(A1)7.txt", "'@Zhou9.txt", "'+Qian3.txt"):
        r = rows.index(by_name[name]) + 1
        if grades.cell(r, 1).data_type != "s" or grades.cell(r, 1).value != name:
            fail(f"{name} is {grades.cell(r, 1).value!r} ({grades.cell(r, 1).data_type})")
    # Wide enough to read every cell, up to a limit for the long reasons.
    for c in range(1, len(rows[0]) + 1):
        letter = openpyxl.utils.get_column_letter(c)
        needed = min(max(display_width(row[c - 1]) for row in rows), 100)
        width = grades.column_dimensions[letter].width
        if width < needed:
            fail(f"成绩: column {letter} is {width} wide, its longest cell needs {needed}")

    checks = book["检查"]
    if checks.freeze_panes != "B2":
        fail(f"检查: frozen at {checks.freeze_panes}")
    titles = [checks.cell(1, c).value for c in range(2, checks.max_column + 1)]
    if titles != [line for line, _ in CHECKS]:
        fail(f"检查: the columns are {titles}")
    # One row per file: the skipped entries are none, a refused file's row is empty.
    files = [row for row in rows[1:] if not row[4].startswith("skipped: ")]
    graded = [row for row in files if row[2] != ""]
    if checks.max_row != len(files) + 2:
        fail(f"检查: {checks.max_row} rows for {len(files)} files")
    marked = []
    for r, row in enumerate(files, start=2):
        marks = [checks.cell(r, c).value for c in range(2, len(CHECKS) + 2)]
        if checks.cell(r, 1).value != row[0]:
            fail(f"检查 row {r}: {checks.cell(r, 1).value!r}, not {row[0]!r}")
        if row[2] == "":
            if any(m is not None for m in marks):
                fail(f"检查 row {r}: the refused {row[0]} has {marks}")
            continue
        if any(m not in (0, 1) for m in marks):
            fail(f"检查 row {r}: {row[0]} has {marks}")
        # A file's marks weighted by the checks' points give its score.
        if sum(m * points for m, (_, points) in zip(marks, CHECKS)) != int(row[2]):
            fail(f"检查 row {r}: {row[0]} has {marks}, its score is {row[2]}")
        marked.append(marks)
    last = len(files) + 2
    if checks.cell(last, 1).value != "通过比例":
        fail(f"检查: the last row is {checks.cell(last, 1).value!r}")
    for c in range(2, len(CHECKS) + 2):
        share = sum(marks[c - 2] for marks in marked) / len(graded)
        if abs(checks.cell(last, c).value - share) > 1e-9:
            fail(f"检查: the share of column {c} is {checks.cell(last, c).value}, not {share}")
        if "%" not in checks.cell(last, c).number_format:
            fail(f"检查: the share of column {c} shows as {checks.cell(last, c).number_format}")


class Page(html.parser.HTMLParser):
    """The page's tags, its outward-looking markup, and the text of each part."""

    FORBIDDEN = {"script", "link", "img", "iframe", "frame", "object", "embed", "base", "form",
                 "audio", "video", "source", "picture", "svg", "math", "input", "button"}

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.problems = []
        self.markup = []  # every start tag as written, and the style sheet
        self.ids = set()
        self.hrefs = []
        self.in_style = False
        self.section = None
        self.sections = {}  # id -> text
        self.matrices = {}  # id -> number of matrix tables
        self.failed = {}  # id -> the text of each item of its list of failed checks
        self.in_failed = False
        self.rows = []  # (class, the row's cells joined by tabs) of each table row
        self.row = None  # the cells of the row being read
        self.row_class = None
        self.text = []

    def handle_starttag(self, tag, attrs):
        self.markup.append(self.get_starttag_text())
        attrs = dict(attrs)
        if tag in self.FORBIDDEN:
            self.problems.append(f"a <{tag}> element")
        if tag == "meta" and "http-equiv" in attrs:
            self.problems.append("a <meta http-equiv>")
        for name in attrs:
            if name in ("src", "srcset", "action", "formaction", "background", "poster", "data",
                        "ping") or name.startswith("on"):
                self.problems.append(f"a {name}= attribute on <{tag}>")
        if "href" in attrs:
            self.hrefs.append(attrs["href"])
        if "id" in attrs:
            self.ids.add(attrs["id"])
        if tag == "style":
            self.in_style = True
        if tag == "section":
            self.section = attrs.get("id")
            self.sections[self.section] = ""
            self.matrices[self.section] = 0
            self.failed[self.section] = []
        if tag == "table" and attrs.get("class") == "matrix" and self.section:
            self.matrices[self.section] += 1
        if tag == "ul" and attrs.get("class") == "failed":
            self.in_failed = True
        if tag == "li" and self.in_failed and self.section:
            self.failed[self.section].append("")
        if tag == "tr":
            self.row = []
            self.row_class = attrs.get("class")
        if tag in ("td", "th") and self.row is not None:
            self.row.append("")

    def handle_endtag(self, tag):
        if tag == "style":
            self.in_style = False
        if tag == "section":
            self.section = None
        if tag == "ul":
            self.in_failed = False
        if tag == "tr" and self.row is not None:
            self.rows.append((self.row_class, "\t".join(self.row)))
            self.row = None

    def handle_data(self, data):
        if self.in_style:
            self.markup.append(data)
            return
        self.text.append(data)
        if self.section:
            self.sections[self.section] += data
            if self.in_failed and self.failed[self.section]:
                self.failed[self.section][-1] += data
        if self.row:
            self.row[-1] += data


def check_page(rows):
    with open(os.path.join(WORK, "grades.html"), encoding="utf-8") as f:
        source = f.read()
    page = Page()
    page.feed(source)
    page.close()
    # Nothing outside the page: no element that loads, no address in the markup.
    for raw in ("<script", "<link"):
        if raw in source:
            page.problems.append(raw + " in the page")
    for part in page.markup:
        for reference in ("http:", "https:", "//", "src=", "url(", "@import", "expression("):
            if reference in part.lower():
                page.problems.append(f"{reference} in {part[:80]!r}")
    for href in page.hrefs:
        if not href.startswith("#") or href[1:] not in page.ids:
            page.problems.append(f"a link to {href!r}")
    if page.problems:
        fail("the page is not whole in itself:\n  " + "\n  ".join(page.problems))

    text = "".join(page.text)
    if "reports.grade" not in text or not re.search(r"\d{4}-\d\d-\d\d \d\d:\d\d", text):
        fail("the page names neither the script nor the date")
    # Per check: how many of the graded files passed it.
    graded = [row for row in rows[1:] if row[2] != ""]
    check_rows = [r for _, r in page.rows if r.startswith("check ")]
    if len(check_rows) != len(CHECKS):
        fail(f"{len(check_rows)} check rows: {check_rows}")
    for index, ((line, points), shown) in enumerate(zip(CHECKS, check_rows)):
        passed = sum(1 for row in graded
                     if f"FAIL {line}:" not in row[4]
                     and not (index >= AFTER_DBLCLICK and "ERROR line" in row[4]))
        share = round(100 * passed / len(graded))
        expected = f"{line}\t{points}\t{passed}/{len(graded)}\t{share}%"
        if shown != expected:
            fail(f"check row {shown!r}, expected {expected!r}")
    # Every entry in the table of files, as the text report names it; the
    # refused and the skipped marked with why.
    file_rows = {r.split("\t")[0]: (kind, r) for kind, r in page.rows}
    for row in rows[1:]:
        name = row[0].removeprefix("'")
        if name not in file_rows:
            fail(f"{name!r} is not in the table of files")
        kind, shown = file_rows[name]
        if row[2] != "" and f"\t{row[2]}\t{row[3]}\t" not in shown:
            fail(f"{name!r}: {shown!r} lacks its score {row[2]}/{row[3]}")
    for name, kind, mark in (("notes.doc", "refused", "被拒绝：" + NOT_A_LAB),
                             ("old", "skipped", "已跳过：a folder")):
        if file_rows[name][0] != kind or mark not in file_rows[name][1]:
            fail(f"{name} is shown as {file_rows[name]}")
    if "Wang7.txt\\nLi23.txt" not in file_rows or "<script>alert(1)<!--.txt" not in file_rows:
        fail("a name that forges a line or is markup is not shown as text")
    # Under each graded file: its failed checks with their reasons, where its
    # run stopped, and the matrix it printed.
    sections = {}
    for sid, body in page.sections.items():
        sections[body.split("\u3000")[0].strip()] = (sid, body)
    for row in graded:
        name = row[0].removeprefix("'")
        sid, body = sections[name]
        stopped = "ERROR line" in row[4]
        expected = []
        for index, (line, _) in enumerate(CHECKS):
            if f"FAIL {line}: " in row[4]:
                reason = row[4].split(f"FAIL {line}: ", 1)[1].split(" | ")[0]
                expected.append(line + reason)
            elif stopped and index >= AFTER_DBLCLICK:
                expected.append(line + "没有运行到")
        shown = page.failed[sid]
        if len(shown) != len(expected) or not all(
                s.startswith(e) for s, e in zip(shown, expected)):
            fail(f"{name}: the failed checks under it are {shown}, expected {expected}")
        if stopped and row[4].split(" | ")[-1] not in body:
            fail(f"{name}: where its run stopped is not under it")
        if page.matrices[sid] != (0 if stopped else 1):
            fail(f"{name}: {page.matrices[sid]} matrices under it")
    if "PCA -> PCC：ROC 的访问列表 1" not in sections["Li23.txt"][1]:
        fail("the matrix's reason for an N cell is missing")


def render():
    chromium = shutil.which("chromium") or shutil.which("chromium-browser")
    if chromium is None:
        fail("chromium is missing; scripts/install-deps.sh installs it")
    page = "file://" + os.path.join(os.path.abspath(WORK), "grades.html")
    for option, output in (("--screenshot=", "report.png"), ("--print-to-pdf=", "report.pdf")):
        with tempfile.TemporaryDirectory() as profile:
            target = os.path.join(os.path.abspath(WORK), output)
            with open(os.path.join(WORK, output + ".log"), "wb") as log:
                done = subprocess.run(
                    [chromium, "--headless", "--no-sandbox", "--disable-gpu",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--no-first-run", "--user-data-dir=" + profile,
                     "--hide-scrollbars", "--window-size=1000,1400", "--no-pdf-header-footer",
                     option + target, page],
                    stdout=log, stderr=subprocess.STDOUT, timeout=120)
            if done.returncode != 0:
                fail(f"chromium made no {output}: status {done.returncode}, see {output}.log")
    with open(os.path.join(WORK, "report.png"), "rb") as f:
        if f.read(8) != b"\x89PNG\r\n\x1a\n":
            fail("report.png is not a PNG")
    pdf = read("report.pdf")
    if not pdf.startswith(b"%PDF-"):
        fail("report.pdf is not a PDF")
    # A4 is 595 x 842 points (Chromium rounds to its own units: 594.96 x 841.92).
    if not re.search(rb"/MediaBox\s*\[\s*0\s+0\s+59[45]\.\d+\s+84[12]\.\d+\s*\]", pdf):
        fail("report.pdf is not printed on A4")


def main():
    make_folder()
    report = "grades." + MODE
    # The previous run's report, replaced whole.
    with open(os.path.join(WORK, report), "w") as f:
        f.write("old\n")
    rows = grade("--csv", "grades.csv", "--" + MODE, report)
    no_leftovers(report)
    if MODE == "xlsx":
        check_workbook(rows)
    else:
        check_page(rows)
        render()
    refusals("--" + MODE, report)


if __name__ == "__main__":
    main()
