-- The empty loft that the installation copies to corvan0.mdb .. corvan3.mdb.
-- Only the tables of the oldest layout: the upgrade adds every other table and column the first time
-- a loft is opened. Column declarations follow JetSchema::columnDefinition: text(n) is
-- TEXT COLLATE NOCASE with a length check, memo is TEXT COLLATE NOCASE, date holds ISO text.

CREATE TABLE "params" (
  "NAME" TEXT COLLATE NOCASE CHECK(length("NAME")<=255),
  "ADDRESS1" TEXT COLLATE NOCASE CHECK(length("ADDRESS1")<=255),
  "ADDRESS2" TEXT COLLATE NOCASE CHECK(length("ADDRESS2")<=255),
  "LOFTNAME" TEXT COLLATE NOCASE CHECK(length("LOFTNAME")<=255),
  "CLUB" TEXT COLLATE NOCASE CHECK(length("CLUB")<=255),
  "email" TEXT COLLATE NOCASE CHECK(length("email")<=255),
  "rbrdist" NUMBER,
  "rbrraces" NUMBER,
  "rbrclock" NUMBER,
  "rbragg" NUMBER
);
INSERT INTO "params" ("NAME", "ADDRESS1", "ADDRESS2", "LOFTNAME", "CLUB", "email",
                      "rbrdist", "rbrraces", "rbrclock", "rbragg")
VALUES ('', '', '', '', '', '', 0, 0, 0, 0);

CREATE TABLE "BIRDS" (
  "prefix" TEXT COLLATE NOCASE CHECK(length("prefix")<=50),
  "ringyear" TEXT COLLATE NOCASE CHECK(length("ringyear")<=20),
  "number" TEXT COLLATE NOCASE CHECK(length("number")<=50),
  "color" TEXT COLLATE NOCASE CHECK(length("color")<=50),
  "sex" TEXT COLLATE NOCASE CHECK(length("sex")<=4),
  "strain" TEXT COLLATE NOCASE CHECK(length("strain")<=80),
  "sire" TEXT COLLATE NOCASE CHECK(length("sire")<=80),
  "dam" TEXT COLLATE NOCASE CHECK(length("dam")<=80),
  "status" TEXT COLLATE NOCASE CHECK(length("status")<=10),
  "notes" TEXT COLLATE NOCASE,
  "Eyenotes" TEXT COLLATE NOCASE CHECK(length("Eyenotes")<=255),
  "Layed" TEXT COLLATE NOCASE CHECK(length("Layed")<=20),
  "Hatched" TEXT COLLATE NOCASE CHECK(length("Hatched")<=20),
  "picture" TEXT COLLATE NOCASE CHECK(length("picture")<=255),
  "eyepicture1" TEXT COLLATE NOCASE CHECK(length("eyepicture1")<=255),
  "eyepicture2" TEXT COLLATE NOCASE CHECK(length("eyepicture2")<=255)
);
-- A bird is looked up by its ring everywhere; the index keeps that instant in a large loft.
CREATE INDEX "BIRDS_ring" ON "BIRDS" ("prefix", "ringyear", "number");

CREATE TABLE "COLOR" (
  "COLOR" TEXT COLLATE NOCASE CHECK(length("COLOR")<=50)
);
INSERT INTO "COLOR" ("COLOR") VALUES
  ('BLUE BAR'), ('BLUE CHEQUER'), ('DARK CHEQUER'), ('RED CHEQUER'), ('MEALY'), ('GRIZZLE'),
  ('BLUE BAR PIED'), ('BLUE CHEQUER PIED'), ('BLACK PIED'), ('CHOCOLATE');

CREATE TABLE "PAIRS" (
  "season" TEXT COLLATE NOCASE CHECK(length("season")<=4),
  "boxno" TEXT COLLATE NOCASE CHECK(length("boxno")<=20),
  "COCK" TEXT COLLATE NOCASE CHECK(length("COCK")<=80),
  "HEN" TEXT COLLATE NOCASE CHECK(length("HEN")<=80),
  "NOTES" TEXT COLLATE NOCASE CHECK(length("NOTES")<=255)
);

-- The oldest race-entry layout: the bird packed into "entry" as colour-sex-prefix-ringyear-number.
-- The upgrade unpacks it into the current layout; the other columns have the sizes it copies into.
CREATE TABLE "RACEENTRY" (
  "entry" TEXT COLLATE NOCASE CHECK(length("entry")<=255),
  "season" TEXT COLLATE NOCASE CHECK(length("season")<=4),
  "racepoint" TEXT COLLATE NOCASE CHECK(length("racepoint")<=35),
  "status" TEXT COLLATE NOCASE CHECK(length("status")<=20),
  "points" TEXT COLLATE NOCASE CHECK(length("points")<=2),
  "result" TEXT COLLATE NOCASE CHECK(length("result")<=50),
  "distance" TEXT COLLATE NOCASE CHECK(length("distance")<=4),
  "racedate" DATE
);

CREATE TABLE "TRAINING" (
  "ID" INTEGER PRIMARY KEY AUTOINCREMENT,
  "TRAINDATE" DATE,
  "season" TEXT COLLATE NOCASE CHECK(length("season")<=4),
  "point" TEXT COLLATE NOCASE CHECK(length("point")<=80),
  "distance" INTEGER,
  "number" INTEGER,
  "lost" INTEGER,
  "notes" TEXT COLLATE NOCASE
);

CREATE TABLE "medication" (
  "xkey" INTEGER PRIMARY KEY AUTOINCREMENT,
  "season" TEXT COLLATE NOCASE CHECK(length("season")<=4),
  "medication" TEXT COLLATE NOCASE CHECK(length("medication")<=35),
  "meddate" DATE,
  "notes" TEXT COLLATE NOCASE
);

CREATE TABLE "CONTACTDB" (
  "NAME" TEXT COLLATE NOCASE CHECK(length("NAME")<=255),
  "ADDRESS1" TEXT COLLATE NOCASE CHECK(length("ADDRESS1")<=255),
  "ADDRESS2" TEXT COLLATE NOCASE CHECK(length("ADDRESS2")<=255),
  "PHONE" TEXT COLLATE NOCASE CHECK(length("PHONE")<=255),
  "MOBILE" TEXT COLLATE NOCASE CHECK(length("MOBILE")<=255),
  "FAX" TEXT COLLATE NOCASE CHECK(length("FAX")<=255),
  "EMAIL" TEXT COLLATE NOCASE CHECK(length("EMAIL")<=255),
  "NOTES" TEXT COLLATE NOCASE
);
