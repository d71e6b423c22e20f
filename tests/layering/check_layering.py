#!/usr/bin/env python3
"""Checks the project's includes against the layering rules beside this file.

    check_layering.py [PROJECT_ROOT] [--rules FILE] [--matrix]

Reads every #include of the files the rules' groups name, resolves it as the
compiler does (the including file's folder first, then src/, tools/ and
bench/), and prints one line per include that breaks a rule, with the rule and
why it stands. Fails too on a file of src/ that no group names, on an include
of a project folder that names no file, and on a rule that names no group.
--matrix prints which groups include which instead, to see where rules hold.
"""

import argparse
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOTS = ("src", "tools", "bench")
SOURCE = (".h", ".hpp", ".cpp", ".cc", ".inl")
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])([^>"]+)[>"]', re.M)


class Rule:
    def __init__(self, line, subjects, kind, objects, why):
        self.line, self.subjects, self.kind, self.objects, self.why = (
            line, subjects, kind, objects, why)

    def text(self):
        return f"{' '.join(self.subjects)} {self.kind} {' '.join(self.objects)}"


def read_rules(path):
    groups, rules, why, errors = [], [], [], []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if line.startswith("#"):
                why.append(line.lstrip("# "))
                continue
            if not line:
                why = []
                continue
            words = line.split()
            if words[0] == "group" and len(words) >= 3:
                groups.append((words[1], words[2:]))
            else:
                for kind in ("include only", "never reach"):
                    head, sep, tail = line.partition(f" {kind} ")
                    if sep and head.split() and tail.split():
                        rules.append(Rule(number, head.split(), kind, tail.split(),
                                          " ".join(w for w in why if w)))
                        break
                else:
                    errors.append(f"{path}:{number}: not a rule: {line}")
    names = {name for name, _ in groups}
    for rule in rules:
        for name in rule.subjects + rule.objects:
            if name not in names:
                errors.append(f"{path}:{rule.line}: no group \"{name}\"")
    return groups, rules, errors


def matches(path, pattern):
    # '**/' stands for any folders (none included), '*' for part of one name.
    regex = re.escape(pattern).replace(r"\*\*/", "(?:.*/)?").replace(r"\*\*", ".*")
    return re.fullmatch(regex.replace(r"\*", "[^/]*"), path) is not None


def project_files(root):
    files = []
    for top in ROOTS:
        for folder, _, names in os.walk(os.path.join(root, top)):
            for name in names:
                if name.endswith(SOURCE):
                    files.append(os.path.relpath(os.path.join(folder, name), root))
    return sorted(f.replace(os.sep, "/") for f in files)


def includes(root, path):
    """(line, written name, resolved project path or None, quoted) for each include."""
    with open(os.path.join(root, path), encoding="utf-8") as f:
        text = f.read()
    found = []
    for m in INCLUDE.finditer(text):
        quoted, name = m.group(1) == '"', m.group(2)
        line = text.count("\n", 0, m.start()) + 1
        bases = ([os.path.dirname(path)] if quoted else []) + list(ROOTS)
        target = None
        for base in bases:
            candidate = os.path.normpath(os.path.join(base, name)).replace(os.sep, "/")
            if os.path.isfile(os.path.join(root, candidate)):
                target = candidate
                break
        found.append((line, name, target, quoted))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", nargs="?", default=os.path.join(HERE, "..", ".."))
    parser.add_argument("--rules", default=os.path.join(HERE, "layering.rules"))
    parser.add_argument("--matrix", action="store_true")
    args = parser.parse_args()
    root = os.path.abspath(args.root)

    groups, rules, problems = read_rules(args.rules)
    group_of = {}
    for path in project_files(root):
        for name, patterns in groups:
            if any(matches(path, p) for p in patterns):
                group_of[path] = name
                break
        else:
            if path.startswith("src/"):
                problems.append(f"{path}: in no group of the layering rules")

    graph = {}
    for path in group_of:
        graph[path] = []
        for line, name, target, quoted in includes(root, path):
            if target is not None:
                graph[path].append((line, name, target))
            elif quoted and name.split("/")[0] in os.listdir(os.path.join(root, "src")):
                problems.append(f"{path}:{line}: includes \"{name}\", which names no file")

    if args.matrix:
        pairs = {}
        for path, edges in graph.items():
            for _, _, target in edges:
                key = (group_of[path], group_of.get(target, target))
                pairs[key] = pairs.get(key, 0) + 1
        for (a, b), count in sorted(pairs.items()):
            if a != b:
                print(f"{a:>14} -> {b:<14} {count}")
        return 0

    broken = []
    for rule in rules:
        found = []
        allowed = set(rule.subjects) | set(rule.objects)
        for path in sorted(p for p, g in group_of.items() if g in rule.subjects):
            if rule.kind == "include only":
                for line, name, target in graph[path]:
                    group = group_of.get(target)
                    if group not in allowed:
                        found.append(f"{path}:{line}: includes {name} ({group or target})")
                continue
            # never reach: a walk of everything the file's includes pull in.
            seen, todo = {path: None}, [path]
            while todo:
                current = todo.pop()
                for line, name, target in graph.get(current, ()):
                    if target in seen:
                        continue
                    seen[target] = (current, line, name)
                    if group_of.get(target) in rule.objects:
                        chain, at = [], target
                        while seen[at] is not None:
                            via, via_line, via_name = seen[at]
                            chain.append(f"{via}:{via_line} {via_name}")
                            at = via
                        found.append(f"{path}: reaches {target} ({group_of[target]}): "
                                     f"{' > '.join(reversed(chain))}")
                    elif target in graph:
                        todo.append(target)
        if found:
            broken.append((rule, found))

    for problem in problems:
        print(problem)
    for rule, found in broken:
        print(f"{os.path.basename(args.rules)}:{rule.line}: broken: {rule.text()}")
        if rule.why:
            print(f"  ({rule.why})")
        for line in found:
            print(f"  {line}")
    if problems or broken:
        print(f"layering: {len(problems) + sum(len(f) for _, f in broken)} problem(s)")
        return 1
    print(f"layering: {len(group_of)} files, {sum(len(e) for e in graph.values())} includes, "
          f"{len(rules)} rules hold")
    return 0


if __name__ == "__main__":
    sys.exit(main())
