"""test_schedule_check.py CTEST BUILD_DIR SHARDED_PROGRAM... -- LONG_TEST...:
the schedule of the test command. Each sharded program named is registered as
shards that cover it once each (every index of one total, each shard with a
data folder of its own), and each long test named (or all its shards) has a
cost, so that a parallel run starts it first."""
import json
import subprocess
import sys
from collections import defaultdict


def environment(test):
    for prop in test.get("properties", []):
        if prop["name"] == "ENVIRONMENT":
            return dict(entry.split("=", 1) for entry in prop["value"])
    return {}


def cost(test):
    for prop in test.get("properties", []):
        if prop["name"] == "COST":
            return float(prop["value"])
    return 0.0


def main():
    ctest, build, rest = sys.argv[1], sys.argv[2], sys.argv[3:]
    split = rest.index("--")
    sharded, long_tests = rest[:split], rest[split + 1:]
    listing = subprocess.run([ctest, "--test-dir", build, "--show-only=json-v1"],
                             check=True, capture_output=True, text=True).stdout
    tests = {test["name"]: test for test in json.loads(listing)["tests"]}
    failures = []
    shards = defaultdict(list)
    for name, test in tests.items():
        env = environment(test)
        if "GTEST_TOTAL_SHARDS" in env:
            shards[test["command"][0]].append((name, env))
    for program in sharded:
        if not any(command.endswith("/" + program) for command in shards):
            failures.append(f"{program}: not sharded")
    for program, entries in shards.items():
        totals = {env["GTEST_TOTAL_SHARDS"] for _, env in entries}
        indices = sorted(int(env["GTEST_SHARD_INDEX"]) for _, env in entries)
        folders = {env.get("GAME_DATA_DIR") for _, env in entries}
        if len(totals) != 1 or indices != list(range(int(totals.pop()))):
            failures.append(f"{program}: shards {indices} do not cover the program once each")
        if len(folders) != len(entries):
            failures.append(f"{program}: shards share a data folder")
    for name in long_tests:
        matching = [test for key, test in tests.items() if key == name or key.startswith(name + "_shard")]
        if not matching:
            failures.append(f"{name}: no such test")
        elif any(cost(test) <= 0 for test in matching):
            failures.append(f"{name}: no cost, so a parallel run may start it last")
    for failure in failures:
        print("FAIL: " + failure)
    if failures:
        return 1
    print(f"PASS: {sum(len(e) for e in shards.values())} shards of {len(shards)} programs,"
          f" {len(long_tests)} long tests scheduled first")
    return 0


if __name__ == "__main__":
    sys.exit(main())
