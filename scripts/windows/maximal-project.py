#!/usr/bin/env python3
"""Writes a configuration with every table full, from the example's rows:
   maximal-project.py <example folder> <new folder>
256 uplink and 256 downlink rules, 1000 read and 1000 write objects (as many
as the device takes) with names of 32 characters, each row a variation of one
of the example's, so every type and option is compiled."""
import re
import shutil
import sys
from pathlib import Path

example, target = Path(sys.argv[1]), Path(sys.argv[2])
shutil.copytree(example, target)


def rows(text, section):
    body = re.search(rf"<{section}>(.*?)</{section}>", text, re.S).group(1)
    return re.findall(r"<row [^>]*/>", body)


def with_attr(row, name, value):
    return re.sub(rf'{name}="[^"]*"', f'{name}="{value}"', row)


def fill(text, section, count, vary):
    template = rows(text, section)
    made = [vary(template[i % len(template)], i) for i in range(count)]
    body = "".join(f"\n\t\t{r}" for r in made)
    return re.sub(rf"<{section}>.*?</{section}>", f"<{section}>{body}\n\t</{section}>", text, flags=re.S)


rules = (target / "LoRaWAN_SetAccess.xml").read_text(encoding="utf-8")
rules = fill(rules, "LoRaWAN_Uplink", 256,
             lambda r, i: with_attr(with_attr(with_attr(r, "StartByte", i * 5), "Enable", "Y"),
                                    "Mnemonic", f"Uplink rule {i + 1}"))
rules = fill(rules, "LoRaWAN_Downlink", 256,
             lambda r, i: with_attr(with_attr(r, "StartByte", i * 5), "Mnemonic", f"Downlink rule {i + 1}"))
(target / "LoRaWAN_SetAccess.xml").write_text(rules, encoding="utf-8")

objects = (target / "BACnet_Slave_SetAccess.xml").read_text(encoding="utf-8")
for section, count in (("BACnet_in_Read", 1000), ("BACnet_in_Write", 1000)):
    objects = fill(objects, section, count,
                   lambda r, i, s=section: with_attr(
                       with_attr(r, "Position", int(re.search(r'Position="(\d+)"', r).group(1)) + (i // 40) * 8 % 1400),
                       "Mnemonic", f"{s[10]}{i + 1:04d}_Object_With_A_Long_Name_"))
(target / "BACnet_Slave_SetAccess.xml").write_text(objects, encoding="utf-8")
