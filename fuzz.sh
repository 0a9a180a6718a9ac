#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang into build-fuzz/ and runs each
# for the given seconds (default 60), FUZZ_JOBS at a time (default: the
# number of processors). Seeds come from examples/ and tests/data; each
# target's corpus grows in build-fuzz/corpus/<target>, and a failing input
# lands in build-fuzz/artifacts/. Exits non-zero when any target finds a
# crash, a sanitizer report, a hang or a file handle left open.
#   usage: ./fuzz.sh [seconds] [target...]
set -euo pipefail
cd "$(dirname "$0")"
seconds=${1:-60}
[ $# -gt 0 ] && shift
all_targets=(fuzz_pargen fuzz_lorawan_rules fuzz_bacnet_objects fuzz_master
             fuzz_settings fuzz_language fuzz_ede_import fuzz_bank_dump fuzz_paste)
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all_targets[@]}")
jobs=${FUZZ_JOBS:-$(nproc)}

# clang and its sanitizer and fuzzer runtimes.
./scripts/install-deps.sh clang libclang-rt-dev

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCADRIX_FUZZ=ON -DCADRIX_BUILD_TESTS=OFF
cmake --build build-fuzz --target fuzz_all cadrix-cli

out=$PWD/build-fuzz
rm -rf "$out/seeds" "$out/tmp"
mkdir -p "$out/seeds" "$out/corpus" "$out/artifacts" "$out/logs" "$out/tmp"
seed() { # seed TARGET FILE...: copies the files into the target's seed folder
  local target=$1; shift
  mkdir -p "$out/seeds/$target"
  local f
  for f in "$@"; do cp "$f" "$out/seeds/$target/$(echo "$f" | tr '/' '_')"; done
}
mapfile -t xml < <(find examples tests/data -name '*.xml' | sort)
seed fuzz_pargen $(find examples tests/data -name ParGen.xml)
seed fuzz_lorawan_rules $(find examples tests/data -name LoRaWAN_SetAccess.xml)
seed fuzz_bacnet_objects $(find examples tests/data -name BACnet_Slave_SetAccess.xml)
seed fuzz_master "${xml[@]}"
seed fuzz_settings "${xml[@]}"
seed fuzz_ede_import $(find tests/data -name '*.csv')
cat >"$out/seeds/fuzz_master/master.xml" <<'XML'
<BACnet_Master_Access><BACnet_Read><row Enable="Y" IP_Address_Slave_ID="192.168.0.9" Object_Type="Analog Value" Instance="1" Property="Present Value" NumByte="4" Enable_Destination="N" Destination_Network="" Destination_Length="" Destination_Address="" PollTime="10" MaxError="3" Position="0" StartBit="0" Swap="N" FloatToInt="N" MultiplicationFactor="1" Mnemonic="T1"/></BACnet_Read><BACnet_Write><row Enable="Y" IP_Address_Slave_ID="192.168.0.9" Object_Type="Analog Value" Data_Type="Real" Instance="2" Property="Present Value" Priority="16" NumByte="4" Enable_Destination="N" Destination_Network="" Destination_Length="" Destination_Address="" OnChange="Y" OnTimer="N" PollTime="10" MaxError="3" Position="4" StartBit="0" Swap="N" IntToFloat="N" MultiplicationFactor="1" Mnemonic="T2"/></BACnet_Write></BACnet_Master_Access>
XML
cat >"$out/seeds/fuzz_settings/Cadrix.xml" <<'XML'
<Cadrix><lastproj><projectname>Riverside_Office</projectname></lastproj><lastipadd><ipaddress>192.168.0.10</ipaddress></lastipadd><lastlang><language>English</language></lastlang><lastinternet><enable_internet>1</enable_internet><enable_update>0</enable_update><enable_jump_field_tables>1</enable_jump_field_tables><Double_Click_Auto_Size>1</Double_Click_Auto_Size></lastinternet></Cadrix>
XML
# Clipboard texts as Calc, Excel and Cadrix's own copy write them.
mkdir -p "$out/seeds/fuzz_paste"
printf 'Analog Input\tPresent Value (85)\ty\t12\r\nbinary value\t\tN\t"3"\r\n' >"$out/seeds/fuzz_paste/plain.txt"
printf '"two\nlines"\t"say ""hi"""\r\n"abc\t"a""b"\tx\r\n"""q"\t5" pipe\r\n' >"$out/seeds/fuzz_paste/quoted.txt"
# The language seed and the bank files come from the project's own tools.
mkdir -p "$out/seeds/fuzz_language" "$out/seeds/fuzz_bank_dump"
"$out/bin/cadrix-cli" texts >"$out/tmp/English.lng"
head -c 4000 "$out/tmp/English.lng" >"$out/seeds/fuzz_language/English_head.lng"
tail -c 4000 "$out/tmp/English.lng" >"$out/seeds/fuzz_language/English_tail.lng"
for config in $(find examples tests/data -name ParGen.xml -exec dirname {} \;); do
  name=$(echo "$config" | tr '/' '_')
  cp -r "$config" "$out/tmp/$name"
  "$out/bin/cadrix-cli" compile "$out/tmp/$name" >/dev/null
  cp "$out/tmp/$name/bin/bank1.bin" "$out/seeds/fuzz_bank_dump/$name-bank1.bin"
  cat "$out/tmp/$name/bin/bank2.bin" "$out/tmp/$name/bin/bank1.bin" >"$out/seeds/fuzz_bank_dump/$name-bank2+1.bin"
done

export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_target() { # run_target TARGET: one fuzzing run, its log in build-fuzz/logs
  local target=$1 extra=(-dict=fuzz/values.dict)
  [ "$target" = fuzz_bank_dump ] && extra+=(-max_len=77824)
  mkdir -p "$out/corpus/$target" "$out/tmp/$target"
  TMPDIR="$out/tmp/$target" "$out/bin/$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$out/artifacts/$target-" "${extra[@]}" \
    "$out/corpus/$target" "$out/seeds/$target" >"$out/logs/$target.log" 2>&1
}

echo "Fuzzing ${targets[*]} for ${seconds} s each, $jobs at a time"
declare -A pid_of
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_target "$target" &
  pid_of[$target]=$!
done

failed=0
for target in "${targets[@]}"; do
  status=0
  wait "${pid_of[$target]}" || status=$?
  log="$out/logs/$target.log"
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  if [ "$status" -eq 0 ] && ! grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:|==fuzz==' "$log"; then
    result=ok
  else
    failed=1
    result="FAILED (exit $status): $(grep -m1 -E 'ERROR:|runtime error:|==fuzz==|deadly signal' "$log" || echo 'see log')"
  fi
  printf '%-22s %12s executions  %s\n' "$target" "${executions:-?}" "$result"
done
rm -rf "$out/tmp"
[ "$failed" -eq 0 ] || echo "Logs: $out/logs, failing inputs: $out/artifacts"
exit "$failed"
