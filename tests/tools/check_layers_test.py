#!/usr/bin/env python3
"""The layer check's reading of link lines: what it must refuse and what it must let pass."""
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
import check_layers  # noqa: E402

# The project's link lines as CMake writes them, cut down to what the cases need.
CLEAN = [
    "zorvat_protocol\tprotocol\tzorvat_base;simdjson::simdjson",
    "zorvat_history\thistory\tzorvat_basket",
    "zorvat_basket\tbasket\tzorvat_catalogue;zorvat_xls",
    "zorvat_ui\tui\tzorvat_controls;Qt6::Widgets",
    "zorvat_windows\tui/windows\tzorvat_ui;zorvat_mainwindow",
    "zorvat_server\tserver\tzorvat_protocol;PkgConfig::SQLITE3",
    "zorvat_history_tests\ttests/history\tzorvat_history;zorvat_server;GTest::gtest",
    "zorvat_windows_tests\ttests/ui/windows\tzorvat_windows;Qt6::Test;zorvat_server",
    "zorvatoto_end_to_end\ttests/app/e2e\tzorvat_program",
    "zorvat_ui_stall_bench\tbench\tzorvat_ui",
]


def faults_with(*lines):
    return check_layers.link_faults(check_layers.read_links("\n".join(CLEAN + list(lines))))


class LinkLines(unittest.TestCase):
    def test_the_project_as_it_is_passes(self):
        self.assertEqual(faults_with(), [])

    def test_refused(self):
        cases = [
            ("a logic library links the toolkit",
             "zorvat_account\taccount\tzorvat_history;Qt6::Core", "links the toolkit's Qt6::Core"),
            ("only through a generator expression",
             "zorvat_account\taccount\t$<LINK_ONLY:Qt6::Gui>", "links the toolkit's Qt6::Gui"),
            ("by the library's file",
             "zorvat_net\tnet\tzorvat_protocol;/usr/lib/x86_64-linux-gnu/libQt6Core.so.6",
             "links the toolkit's /usr/lib"),
            ("a logic library links the toolkit's layer",
             "zorvat_account\taccount\tzorvat_history;zorvat_ui", "links zorvat_ui of ui/"),
            ("a lower layer links a higher one",
             "zorvat_catalogue\tcatalogue\tzorvat_history", "links zorvat_history of history/"),
            ("the server links the client's logic",
             "zorvat_server2\tserver\tzorvat_basket", "links zorvat_basket of basket/"),
            ("a toolkit-free folder's test program links the toolkit",
             "zorvat_basket_tests\ttests/basket\tzorvat_basket;Qt6::Test", "links the toolkit's Qt6::Test"),
        ]
        for what, line, expected in cases:
            with self.subTest(what):
                found = faults_with(line)
                self.assertEqual(len(found), 1, found)
                self.assertIn(expected, found[0])


if __name__ == "__main__":
    unittest.main()
