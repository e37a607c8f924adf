#!/usr/bin/env python3
"""Fetches the packages package-lock.json pins from the npm registry into
node_modules, each checked against the lock file's integrity hash, as
`npm ci` would, without the npm client and the hundreds of packages it
takes to install.

  fetch_locked_packages.py FOLDER_WITH_LOCK_FILE

A package already there at its pinned version is left as it is.
"""
import base64
import hashlib
import io
import json
import os
import shutil
import ssl
import sys
import tarfile
import urllib.request


def installed_version(folder):
    try:
        with open(os.path.join(folder, "package.json"), encoding="utf-8") as file:
            return json.load(file).get("version")
    except FileNotFoundError:
        return None


def registry_url(place, package):
    """Where the registry keeps the package's tarball, unless the lock file says."""
    if "resolved" in package:
        return package["resolved"]
    name = place.split("node_modules/")[-1]
    return f"https://registry.npmjs.org/{name}/-/{name.split('/')[-1]}-{package['version']}.tgz"


def checked_tarball(url, integrity):
    """The tarball's bytes, refused unless their hash is the lock file's.

    The hash, not the connection, vouches for the bytes: nothing is unpacked
    before it matches. So the connection's certificate is not checked, and a
    machine whose network passes through a proxy with a certificate of its
    own (a build machine's, whose root the machine does not know) fetches as
    well as any other."""
    algorithm, expected = integrity.split("-", 1)
    connection = ssl.create_default_context()
    connection.check_hostname = False
    connection.verify_mode = ssl.CERT_NONE
    with urllib.request.urlopen(url, timeout=60, context=connection) as response:
        data = response.read()
    digest = base64.b64encode(hashlib.new(algorithm, data).digest()).decode("ascii")
    if digest != expected:
        raise SystemExit(f"{url}: the hash {algorithm}-{digest} is not the lock file's {integrity}")
    return data


def unpack(data, target):
    """The tarball's package/ folder as the target folder."""
    staging = target + ".partial"
    shutil.rmtree(staging, ignore_errors=True)
    with tarfile.open(fileobj=io.BytesIO(data), mode="r:gz") as archive:
        for member in archive.getmembers():
            if not member.isfile() or not member.name.startswith("package/"):
                continue
            path = os.path.normpath(os.path.join(staging, member.name[len("package/"):]))
            if not path.startswith(staging + os.sep):
                raise SystemExit(f"{member.name}: a path outside the package")
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with archive.extractfile(member) as source, open(path, "wb") as copy:
                shutil.copyfileobj(source, copy)
    shutil.rmtree(target, ignore_errors=True)
    os.replace(staging, target)


def main():
    folder = os.path.abspath(sys.argv[1])
    with open(os.path.join(folder, "package-lock.json"), encoding="utf-8") as file:
        lock = json.load(file)
    for place, package in lock["packages"].items():
        if not place:
            continue  # the project itself
        target = os.path.join(folder, place)
        if installed_version(target) == package["version"]:
            continue
        os.makedirs(os.path.dirname(target), exist_ok=True)
        unpack(checked_tarball(registry_url(place, package), package["integrity"]), target)
        print(f"{place}: {package['version']}")


if __name__ == "__main__":
    main()
