# What the soaks of the saves share; sourced with `soak` naming the soak, `seed` its seed, `saves` the save
# folder, `scratch` a folder of its own and `playtest` the program.

fail() {
    echo "$soak (seed $seed): $*" >&2
    exit 1
}

# Sets `record` to the record as the game loads it from the folder, and `alone` to the one that it loads from
# the store alone, without the cloud copy that might make up for it. Says when, for a failure.
load_records() {
    local when=$1 lines folder
    rm -rf "$scratch/alone"
    cp -r "$saves" "$scratch/alone"
    rm -rf "$scratch/alone/cloud"
    for folder in "$saves" "$scratch/alone"; do
        lines=$(printf 'dump\n' | "$playtest" script /dev/stdin --save "$folder") ||
            fail "the saves do not load $when: $lines"
        [[ $(wc -l <<<"$lines") == 1 ]] || fail "loading the saves $when said: $lines"
        alone=$(jq -c .save <<<"$lines")
        [[ $folder != "$saves" ]] || record=$alone
    done
}
