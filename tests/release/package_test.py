#!/usr/bin/python3
"""The release zip as a Windows user gets it, made twice by scripts/package.sh:

    package_test.py VERSION WIN_BUILD_DIR

VERSION is the project() version, WIN_BUILD_DIR the MinGW-w64 tree whose
kaeru.exe the end-to-end tests run.  Between the two runs that exe is
removed, so the second zip holds a freshly linked one.  The exe's resources
are read back with the toolchain's own resource compiler.
"""

import codecs
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import zipfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
VERSION = ""
WIN_BUILD = ""
PROGRAM_NAME = "拡張子かえる"
ICON_SIZES = {16, 20, 24, 32, 40, 48, 64, 256}


def package(folder):
    subprocess.run([os.path.join(ROOT, "scripts", "package.sh"), folder], check=True,
                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL)
    return os.path.join(folder, "kaeru-%s.zip" % VERSION)


def rc_text(value):
    """The text of a quoted string of the resource compiler's output:
    "..." with C escapes, or L"..." with \\x escapes of UTF-16 units."""
    wide = value.startswith("L")
    body = value[2:-1] if wide else value[1:-1]
    if wide:
        return re.sub(r"\\x([0-9a-fA-F]{1,4})", lambda m: chr(int(m.group(1), 16)), body)
    return codecs.decode(body, "unicode_escape")


def digest(data):
    return hashlib.sha256(data).hexdigest()


class ReleaseZip(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp()
        first = package(os.path.join(cls.work, "first"))
        os.remove(os.path.join(WIN_BUILD, "app", "kaeru.exe"))
        time.sleep(1.1)  # a clock read at build time would show in the second zip
        second = package(os.path.join(cls.work, "second"))
        with open(first, "rb") as f:
            cls.first = f.read()
        with open(second, "rb") as f:
            cls.second = f.read()
        cls.top = "kaeru-%s/" % VERSION
        with zipfile.ZipFile(first) as z:
            cls.names = z.namelist()
            cls.infos = z.infolist()
            cls.files = {name[len(cls.top):]: z.read(name) for name in cls.names
                         if name.startswith(cls.top) and name != cls.top}
        cls.exe = os.path.join(cls.work, "kaeru.exe")
        with open(cls.exe, "wb") as f:
            f.write(cls.files.get("kaeru.exe", b""))
        cls.resources = subprocess.run(
            ["x86_64-w64-mingw32-windres", "-i", cls.exe, "-O", "rc"], check=True,
            capture_output=True, text=True, encoding="latin-1").stdout

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, ignore_errors=True)

    def test_two_builds_are_the_same_bytes(self):
        self.assertEqual(digest(self.first), digest(self.second))

    def test_holds_one_folder_with_the_exe_the_readme_and_the_licence(self):
        # Unpacked "here", the zip makes one folder and scatters nothing.
        self.assertEqual(self.names, [self.top] + [self.top + name for name in
                                                   ("kaeru.exe", "readme.txt", "LICENSE.txt")])
        self.assertTrue(self.infos[0].is_dir())
        self.assertEqual(self.infos[0].external_attr & 0x10, 0x10)  # FILE_ATTRIBUTE_DIRECTORY

    def test_the_manifest_declares_gdi_scaling_and_no_dpi_awareness(self):
        manifest = re.search(r"^1 24 /\* RT_MANIFEST \*/\nBEGIN\n(.*?)^END", self.resources,
                             re.M | re.S)
        self.assertIsNotNone(manifest)
        # The resource compiler writes the bytes as quoted strings; the
        # manifest's own quotes are left out of the comparison.
        text = "".join(rc_text(part) for part in re.findall(r'"(?:[^"\\]|\\.)*"',
                                                             manifest.group(1))).replace('"', "")
        self.assertIn("<gdiScaling xmlns=http://schemas.microsoft.com/SMI/2017/WindowsSettings>"
                      "true</gdiScaling>", text)
        self.assertIn(">unaware</dpiAwareness>", text)

    def test_the_exe_is_the_one_the_tests_run_without_debug_sections(self):
        with open(os.path.join(WIN_BUILD, "app", "kaeru.exe"), "rb") as f:
            self.assertEqual(digest(self.files["kaeru.exe"]), digest(f.read()))
        # A guard against a runtime or a library linked in by mistake: the
        # program with its question window and its list is about 660 KiB.
        self.assertLessEqual(len(self.files["kaeru.exe"]), 768 * 1024)
        headers = subprocess.run(["x86_64-w64-mingw32-objdump", "-h", self.exe], check=True,
                                 capture_output=True, text=True).stdout
        sections = re.findall(r"^\s*\d+\s+(\S+)", headers, re.M)
        self.assertIn(".text", sections)
        self.assertEqual([s for s in sections if s.startswith(".debug")], [])

    def test_the_exe_carries_no_link_time(self):
        header = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", self.exe], check=True,
                                capture_output=True, text=True).stdout
        stamp = re.search(r"^Time/Date\s+(.*)$", header, re.M)
        self.assertIsNotNone(stamp)
        self.assertEqual(stamp.group(1), "Thu Jan  1 00:00:00 1970")

    def test_texts_are_code_page_932_with_cr_lf(self):
        for name, source in (("readme.txt", "docs/readme.txt"), ("LICENSE.txt", "LICENSE")):
            with self.subTest(name):
                data = self.files[name]
                text = data.decode("cp932")  # strict: fails on any byte outside CP932
                self.assertNotIn("\r\r", text)
                self.assertEqual(text.count("\r"), text.count("\r\n"))
                self.assertEqual(text.count("\n"), text.count("\r\n"))
                self.assertTrue(text.endswith("\r\n"))
                with open(os.path.join(ROOT, source), encoding="utf-8") as f:
                    self.assertEqual(text.replace("\r\n", "\n"), f.read())

    def test_the_readme_has_what_a_user_looks_for(self):
        text = self.files["readme.txt"].decode("cp932")
        for heading in ("概要", "動作環境", "使い方", "元に戻す・変更結果を開く", "「送る」に追加する",
                        "プログラムが書き出すファイル", "注意", "削除方法", "履歴", "ライセンス"):
            self.assertIn("\r\n■ %s\r\n" % heading, text)
        for words in ("変更結果.txt", "元に戻す記録.txt", "Program Files", "Enter", "LICENSE.txt",
                      "MIT", "Tab", "README.md"):
            self.assertIn(words, text)
        self.assertRegex(text, r"\r\n%s  \d+年\d+月\d+日  " % re.escape(VERSION))
        self.assertIn("MIT License", self.files["LICENSE.txt"].decode("cp932"))

    def test_the_readme_breaks_lines_only_after_a_sentence_or_an_item(self):
        # One paragraph or one item a line, which Notepad wraps: a line that
        # runs on into the next would split a word (ウィンド/ウ) where the
        # reader's window is wider or narrower.
        lines = self.files["readme.txt"].decode("cp932").split("\r\n")
        for line, following in zip(lines, lines[1:]):
            if not line.strip() or not following.strip():
                continue
            if following[0] in "・●■=0123456789 \"" or following.startswith("Copyright"):
                continue
            with self.subTest(line):
                self.assertIn(line[-1], "。：」）")

    def test_every_resource_is_japanese(self):
        languages = re.findall(r"^LANGUAGE (\d+), (\d+)", self.resources, re.M)
        self.assertTrue(languages)
        self.assertEqual(set(languages), {("17", "1")})  # LANG_JAPANESE, SUBLANG_DEFAULT

    def test_the_version_block_names_the_program_in_japanese(self):
        quad = ", ".join((VERSION.split(".") + ["0"] * 4)[:4])
        self.assertRegex(self.resources, r"\n FILEVERSION %s\n" % quad)
        self.assertRegex(self.resources, r"\n PRODUCTVERSION %s\n" % quad)
        self.assertIn('BLOCK "041104b0"', self.resources)
        self.assertRegex(self.resources, r'VALUE "Translation", 0x411, 1200\n')
        values = {name: rc_text(value) for name, value in
                  re.findall(r'^\s*VALUE "(\w+)", (L?"(?:[^"\\]|\\.)*")\s*$',
                             self.resources, re.M)}
        self.assertEqual(values.get("FileDescription"), PROGRAM_NAME)
        self.assertEqual(values.get("ProductName"), PROGRAM_NAME)
        self.assertEqual(values.get("FileVersion"), VERSION)
        self.assertEqual(values.get("ProductVersion"), VERSION)
        self.assertEqual(values.get("OriginalFilename"), "kaeru.exe")
        self.assertTrue(values.get("CompanyName"))
        self.assertIn("Copyright", values.get("LegalCopyright", ""))

    def test_the_icon_group_holds_eight_sizes_with_256_as_png(self):
        group = re.search(r"^128 14 /\* RT_GROUP_ICON \*/\nBEGIN\n(.*?)^END", self.resources,
                          re.M | re.S)
        self.assertIsNotNone(group)
        entries = re.findall(r'"\\(\d{3})\\(\d{3})\\\d{3}\\\d{3}", 1, 32, 0x[0-9a-fA-F]+L, (\d+)',
                             group.group(1))
        sizes = {}
        for width, height, icon in entries:
            w, h = int(width, 8) or 256, int(height, 8) or 256
            self.assertEqual(w, h)
            sizes[w] = icon
        self.assertEqual(len(entries), len(ICON_SIZES))
        self.assertEqual(set(sizes), ICON_SIZES)
        # The 256 px image starts with the PNG signature, 89 50 4E 47.
        image = re.search(r"^%s 3 /\* RT_ICON \*/\nBEGIN\n\s*(0x[0-9a-fA-F]+)" % sizes[256],
                          self.resources, re.M)
        self.assertIsNotNone(image)
        self.assertEqual(int(image.group(1), 16) & 0xFFFFFFFF, 0x474E5089)


if __name__ == "__main__":
    VERSION, WIN_BUILD = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
