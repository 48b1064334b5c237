"""The processes a Python test starts, each in a session of its own, so that
stopping one also stops what it started; ended the way scripts/lib/processes.sh
ends its groups (stop_groups): all politely first, up to 3 s for them to go,
then for good.

    with Processes() as processes:
        processes.start([...])

Stopped from outside (a time limit), the test still ends what it started.
"""

import os
import signal
import subprocess
import sys
import time

# stop_groups' wait: 30 looks, 0.1 s apart.
STOP_LOOKS = 30
STOP_PAUSE_S = 0.1


class Processes:
    def __init__(self):
        self.started = []

    def __enter__(self):
        for number in (signal.SIGTERM, signal.SIGINT):
            signal.signal(number, lambda received, _frame: sys.exit(128 + received))
        return self

    def __exit__(self, *_exception):
        self.stop_all()
        return False

    def start(self, command, **options):
        process = subprocess.Popen(command, start_new_session=True, stdin=subprocess.DEVNULL,
                                   **options)
        self.started.append(process)
        return process

    def stop_all(self):
        for process in self.started:
            _signal_group(process, signal.SIGTERM)
        for _ in range(STOP_LOOKS):
            if not any(map(_is_running, self.started)):
                break
            time.sleep(STOP_PAUSE_S)
        for process in self.started:
            # Whatever it started in its session (a bus's daemons) goes with it.
            _signal_group(process, signal.SIGKILL)
            process.wait()
        self.started = []


def _is_running(process):
    """Whether the process has not ended; an ended one stays unreaped, so
    that its id, which is its group's, cannot change hands before the last
    signal to the group."""
    if process.returncode is not None:
        return False
    return os.waitid(os.P_PID, process.pid, os.WEXITED | os.WNOHANG | os.WNOWAIT) is None


def _signal_group(process, number):
    # Only while the process is still ours to reap: a number already reaped
    # may belong to another test's process by now.
    if process.returncode is not None:
        return
    try:
        os.killpg(process.pid, number)
    except ProcessLookupError:
        pass
